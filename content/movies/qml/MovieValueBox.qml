import QtQuick

// A caption over a large value (时间, 得分, 第几题 ...), for clocks and scores written by the screen.
Item {
    id: box
    property string caption
    property string value
    property color color: Theme.violet
    property int fontSize: Theme.fontTitle

    width: Math.max(120, valueText.implicitWidth + 36, captionText.implicitWidth + 36)
    height: captionText.implicitHeight + valueText.implicitHeight + 22

    Rectangle {
        x: 0; y: 5; width: parent.width; height: parent.height; radius: Theme.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.panel
        border.color: box.color; border.width: 4
    }
    Column {
        anchors.centerIn: parent
        spacing: 2
        Text {
            id: captionText
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.caption
            color: Theme.darker(box.color)
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Text {
            id: valueText
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.value
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: box.fontSize
            font.bold: true
        }
    }
}
