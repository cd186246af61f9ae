import QtQuick

// A big menu card: a round badge with a glyph over a caption. Like MovieButton it only reports
// the click; the movie wires it to its command:
//     MovieTile { text: "同步测试"; glyph: "测"; command: "btn_tbcs"; onClicked: root.fsCommand(command, args) }
Item {
    id: tile
    property string text
    property string command
    property string args
    property string glyph
    property color color: Theme.ocean
    property color textColor: Theme.onColour
    property int fontSize: Theme.fontButton
    // Milliseconds before the card pops in when the movie starts (stagger a grid of cards).
    property int appearDelay: 0
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    width: 160
    height: 150
    opacity: enabled ? 1.0 : 0.45

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: tile.pressed ? 0.95 : (tile.hovered ? 1.06 : 1.0)
        Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

        Rectangle {
            x: 0; y: 7; width: parent.width; height: parent.height - 7
            radius: Theme.radius + 4
            color: Theme.darker(tile.color)
        }
        Rectangle {
            id: face
            x: 0; y: tile.pressed ? 6 : 0
            width: parent.width; height: parent.height - 7
            radius: Theme.radius + 4
            border.color: Theme.darker(tile.color); border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: tile.hovered ? Qt.lighter(tile.color, 1.4) : Theme.lighter(tile.color) }
                GradientStop { position: 1.0; color: tile.hovered ? Theme.lighter(tile.color) : tile.color }
            }
            Behavior on y { NumberAnimation { duration: 80 } }

            Rectangle {
                x: 12; y: 6; width: parent.width - 24; height: 26
                radius: 13
                color: "#ffffff"; opacity: 0.25
            }
            Rectangle {
                id: badge
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: Math.min(parent.height * 0.48, 70); height: width; radius: width / 2
                color: "#ffffff"
                border.color: Theme.lighter(tile.color); border.width: 4
                Text {
                    anchors.centerIn: parent
                    text: tile.glyph
                    color: Theme.darker(tile.color)
                    font.family: Theme.fontFamily
                    font.pixelSize: badge.width * (tile.glyph.length > 1 ? 0.4 : 0.56)
                    font.bold: true
                }
                // a little wiggle when the pointer comes over the card
                rotation: tile.hovered ? 8 : 0
                Behavior on rotation { SpringAnimation { spring: 4; damping: 0.25 } }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: badge.bottom
                anchors.bottom: parent.bottom
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                text: tile.text
                color: tile.textColor
                font.family: Theme.fontFamily
                font.pixelSize: tile.fontSize
                font.bold: true
                style: Text.Raised; styleColor: Theme.darker(tile.color)
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }

    Component.onCompleted: appear.start()
    QtObject { id: pop; property real s: 1.0 }
    transform: Scale { origin.x: tile.width / 2; origin.y: tile.height / 2; xScale: pop.s; yScale: pop.s }
    SequentialAnimation {
        id: appear
        PropertyAction { target: body; property: "opacity"; value: 0 }
        PauseAnimation { duration: tile.appearDelay }
        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; to: 1; duration: 260 }
            NumberAnimation { target: pop; property: "s"; from: 0.5; to: 1.0; duration: 480; easing.type: Easing.OutBack }
        }
    }
}
