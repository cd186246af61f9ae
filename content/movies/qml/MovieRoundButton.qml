import QtQuick

// A round button with a short text (关闭, 返回, ?) for the corners of a screen.
Item {
    id: button
    property string text
    property string command
    property string args
    property color color: Theme.coral
    property color textColor: Theme.onColour
    property int fontSize: Theme.fontSmall + 2
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    width: Math.max(64, label.implicitWidth + 26)
    height: width
    opacity: enabled ? 1.0 : 0.45

    Rectangle {
        x: 0; y: 4; width: parent.width; height: parent.height; radius: width / 2
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: button.pressed ? 0.92 : (button.hovered ? 1.08 : 1.0)
        Behavior on scale { NumberAnimation { duration: 120 } }
        border.color: Theme.darker(button.color); border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.lighter(button.color) }
            GradientStop { position: 1.0; color: button.color }
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            color: button.textColor
            font.family: Theme.fontFamily
            font.pixelSize: button.fontSize
            font.bold: true
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
