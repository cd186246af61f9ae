import QtQuick

// Plain text in the movies' face and ink colour.
Text {
    property int fontSize: Theme.fontBody
    property bool bold: false

    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    font.bold: bold
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
}
