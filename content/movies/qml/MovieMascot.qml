import QtQuick

// 小圆, the friendly round helper that greets the child from the menus and the splash, with a
// speech bubble when `say` is set. It bobs gently.
Item {
    id: mascot
    property string say
    property int size: 84
    property color color: Theme.sun
    property bool animated: true

    width: size + (bubble.visible ? bubble.width + 12 : 0)
    height: Math.max(size, bubble.height)

    Item {
        id: body
        width: mascot.size; height: mascot.size
        anchors.verticalCenter: parent.verticalCenter
        SequentialAnimation on anchors.verticalCenterOffset {
            running: mascot.animated; loops: Animation.Infinite
            NumberAnimation { from: 0; to: -6; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: -6; to: 0; duration: 900; easing.type: Easing.InOutSine }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: Theme.darker(mascot.color); border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(mascot.color, 1.2) }
                GradientStop { position: 1.0; color: Theme.orange }
            }
        }
        // eyes
        Repeater {
            model: [0.32, 0.62]
            delegate: Rectangle {
                required property real modelData
                x: mascot.size * modelData; y: mascot.size * 0.32
                width: mascot.size * 0.13; height: mascot.size * 0.17; radius: width / 2
                color: Theme.ink
                Rectangle { x: parent.width * 0.45; y: parent.height * 0.15; width: parent.width * 0.4; height: width; radius: width / 2; color: "#ffffff" }
            }
        }
        // cheeks
        Repeater {
            model: [0.16, 0.72]
            delegate: Rectangle {
                required property real modelData
                x: mascot.size * modelData; y: mascot.size * 0.55
                width: mascot.size * 0.14; height: mascot.size * 0.08; radius: height / 2
                color: Theme.pink; opacity: 0.7
            }
        }
        // the smile: the lowest part of a ring
        Item {
            x: mascot.size * 0.3; y: mascot.size * 0.56
            width: mascot.size * 0.4; height: width * 0.4
            clip: true
            Rectangle {
                x: 0; y: parent.height - parent.width
                width: parent.width; height: parent.width; radius: width / 2
                color: "transparent"
                border.color: Theme.ink; border.width: Math.max(2, mascot.size * 0.05)
            }
        }
    }

    Item {
        id: bubble
        visible: mascot.say.length > 0
        anchors.left: body.right; anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: bubbleText.implicitWidth + 32
        height: bubbleText.implicitHeight + 18
        Rectangle {
            // the bubble's tail, pointing at the mascot
            x: -8; y: parent.height / 2 - 8
            width: 18; height: 18; rotation: 45
            color: "#ffffff"; border.color: Theme.panelBorder; border.width: 2
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "#ffffff"; border.color: Theme.panelBorder; border.width: 2
        }
        Rectangle { x: 2; y: parent.height / 2 - 9; width: 12; height: 18; color: "#ffffff" }
        Text {
            id: bubbleText
            anchors.centerIn: parent
            text: mascot.say
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
}
