import QtQuick

// A number pad: digits, a point and a back key. Each key reports its text through keyPressed;
// the movie forwards it (e.g. root.fsCommand("key", key)). The back key reports "back".
Item {
    id: pad
    property int keySize: 64
    property int spacing: 10
    property color color: Theme.ocean
    property color backColor: Theme.coral
    property bool showPoint: true
    property var keys: ["7", "8", "9", "4", "5", "6", "1", "2", "3", showPoint ? "." : "", "0", "back"]

    signal keyPressed(string key)

    width: keySize * 3 + spacing * 2
    height: keySize * 4 + spacing * 3

    Grid {
        columns: 3
        spacing: pad.spacing
        Repeater {
            model: pad.keys
            delegate: Item {
                id: key
                required property string modelData
                width: pad.keySize; height: pad.keySize
                visible: modelData.length > 0
                readonly property bool isBack: modelData === "back"
                Rectangle {
                    x: 0; y: 4; width: parent.width; height: parent.height - 4
                    radius: Theme.radius
                    color: Theme.darker(key.isBack ? pad.backColor : pad.color)
                }
                Rectangle {
                    x: 0; y: keyMouse.pressed ? 3 : 0
                    width: parent.width; height: parent.height - 4
                    radius: Theme.radius
                    border.color: Theme.darker(key.isBack ? pad.backColor : pad.color); border.width: 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: keyMouse.containsMouse ? Qt.lighter(key.isBack ? pad.backColor : pad.color, 1.4)
                                                                                  : Theme.lighter(key.isBack ? pad.backColor : pad.color) }
                        GradientStop { position: 1.0; color: key.isBack ? pad.backColor : pad.color }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: key.isBack ? "退格" : key.modelData
                        color: Theme.onColour
                        font.family: Theme.fontFamily
                        font.pixelSize: key.isBack ? pad.keySize * 0.3 : pad.keySize * 0.5
                        font.bold: true
                    }
                }
                MouseArea {
                    id: keyMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton
                    cursorShape: Qt.PointingHandCursor
                    onClicked: pad.keyPressed(key.modelData)
                }
            }
        }
    }
}
