import QtQuick

// A large rounded button. It only reports the click; the movie wires it to its command:
//     MovieButton { text: "同步测试"; command: "btn_tbcs"; onClicked: root.fsCommand(command, args) }
// `glyph` (one or two characters) shows in a round badge on the left when set.
Item {
    id: button
    property string text
    property string command
    property string args
    property color color: Theme.ocean
    property color textColor: Theme.onColour
    property int fontSize: Theme.fontButton
    property string glyph
    // Milliseconds before the button pops in when the movie starts (stagger rows of buttons).
    property int appearDelay: 0
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    implicitWidth: Math.max(150, row.implicitWidth + 48)
    implicitHeight: fontSize + 40
    width: implicitWidth
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.45

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: button.pressed ? 0.94 : (button.hovered ? 1.05 : 1.0)
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

        // The darker lower edge gives the button its thickness; pressing sinks the face onto it.
        Rectangle {
            x: 0; y: 6; width: parent.width; height: parent.height - 6
            radius: Math.min(Theme.radius, height / 2)
            color: Theme.darker(button.color)
        }
        Rectangle {
            id: face
            x: 0; y: button.pressed ? 5 : 0
            width: parent.width; height: parent.height - 6
            radius: Math.min(Theme.radius, height / 2)
            gradient: Gradient {
                GradientStop { position: 0.0; color: button.hovered ? Qt.lighter(button.color, 1.38) : Theme.lighter(button.color) }
                GradientStop { position: 1.0; color: button.hovered ? Theme.lighter(button.color) : button.color }
            }
            border.color: Theme.darker(button.color); border.width: 2
            Behavior on y { NumberAnimation { duration: 80 } }

            // highlight across the top
            Rectangle {
                x: 10; y: 5; width: parent.width - 20; height: parent.height * 0.32
                radius: height / 2
                color: "#ffffff"; opacity: 0.28
            }

            Row {
                id: row
                anchors.centerIn: parent
                spacing: 10
                Rectangle {
                    visible: button.glyph.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: button.fontSize + 14; height: width; radius: width / 2
                    color: "#ffffff"
                    Text {
                        anchors.centerIn: parent
                        text: button.glyph
                        color: Theme.darker(button.color)
                        font.family: Theme.fontFamily
                        font.pixelSize: button.fontSize * 0.8
                        font.bold: true
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    horizontalAlignment: Text.AlignHCenter
                    color: button.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: button.fontSize
                    font.bold: true
                    style: Text.Raised; styleColor: Theme.darker(button.color)
                }
            }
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

    // Pop in when the movie starts.
    Component.onCompleted: appear.start()
    SequentialAnimation {
        id: appear
        PropertyAction { target: body; property: "opacity"; value: 0 }
        PauseAnimation { duration: button.appearDelay }
        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; to: 1; duration: 260 }
            NumberAnimation { target: pop; property: "s"; from: 0.6; to: 1.0; duration: 420; easing.type: Easing.OutBack }
        }
    }
    QtObject { id: pop; property real s: 1.0 }
    transform: Scale { origin.x: button.width / 2; origin.y: button.height / 2; xScale: pop.s; yScale: pop.s }
}
