import QtQuick

// A ribbon with the screen's title in large type; it drops in gently when the movie starts.
Item {
    id: title
    property string text
    property color color: Theme.orange
    property int fontSize: Theme.fontTitle
    property color textColor: Theme.onColour

    width: label.implicitWidth + 64
    height: fontSize + 30

    Rectangle {
        // soft shadow
        x: 0; y: 5; width: parent.width; height: parent.height
        radius: height / 2
        color: Theme.shadow
    }
    Rectangle {
        id: ribbon
        width: parent.width; height: parent.height
        radius: height / 2
        border.color: Theme.darker(title.color); border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.lighter(title.color) }
            GradientStop { position: 1.0; color: title.color }
        }
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: title.text
        color: title.textColor
        font.family: Theme.fontFamily
        font.pixelSize: title.fontSize
        font.bold: true
        style: Text.Raised; styleColor: Theme.darker(title.color)
    }

    transform: Translate { id: drop; y: 0 }
    Component.onCompleted: dropIn.start()
    SequentialAnimation {
        id: dropIn
        PropertyAction { target: drop; property: "y"; value: -40 }
        NumberAnimation { target: drop; property: "y"; to: 0; duration: 520; easing.type: Easing.OutBack }
    }
}
