import QtQuick

// A big tick or cross that pops up and fades: set `kind` to "right" or "wrong" (anything else
// hides it). Setting the same kind again replays it through show().
Item {
    id: fb
    property string kind
    property int size: 120

    width: size; height: size
    visible: kind === "right" || kind === "wrong"
    onKindChanged: show()

    function show() {
        if (visible) { popIn.restart() }
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: fb.kind === "right" ? Theme.right : Theme.wrong
        border.color: "#ffffff"; border.width: 6

        // tick: two bars meeting low in the middle
        Item {
            visible: fb.kind === "right"
            anchors.fill: parent
            Rectangle {
                x: fb.size * 0.22; y: fb.size * 0.50
                width: fb.size * 0.26; height: fb.size * 0.11; radius: height / 2
                color: "#ffffff"; rotation: 45; transformOrigin: Item.Left
            }
            Rectangle {
                x: fb.size * 0.38; y: fb.size * 0.68
                width: fb.size * 0.46; height: fb.size * 0.11; radius: height / 2
                color: "#ffffff"; rotation: -50; transformOrigin: Item.Left
            }
        }
        // cross
        Item {
            visible: fb.kind === "wrong"
            anchors.fill: parent
            Repeater {
                model: [45, -45]
                delegate: Rectangle {
                    required property int modelData
                    anchors.centerIn: parent
                    width: fb.size * 0.58; height: fb.size * 0.11; radius: height / 2
                    color: "#ffffff"; rotation: modelData
                }
            }
        }
    }

    SequentialAnimation {
        id: popIn
        NumberAnimation { target: disc; property: "scale"; from: 0.3; to: 1.0; duration: 360; easing.type: Easing.OutBack }
    }
}
