import QtQuick

// A sky with drifting clouds over a green hill. Fills its parent; put it first in a movie.
// The sky and the grass reach `bleed` pixels beyond the stage, so a window of another shape than
// the stage shows more sky instead of black bars.
Item {
    id: bg
    anchors.fill: parent

    property color topColor: Theme.skyTop
    property color bottomColor: Theme.skyBottom
    property bool showHill: true
    property bool showClouds: true
    property bool showSun: true
    // Set false to freeze the clouds (screenshots, busy screens).
    property bool animated: true
    // The drifting and glowing rest after this long, so an idle window costs no drawing; other
    // pieces may follow `ambient` too (MovieMascot { animated: background.ambient }).
    property int ambientSeconds: 40
    property bool rested: false
    readonly property bool ambient: animated && !rested
    Timer { interval: bg.ambientSeconds * 1000; running: bg.animated && !bg.rested; onTriggered: bg.rested = true }
    property int bleed: 600

    Rectangle {
        x: -bg.bleed; y: -bg.bleed
        width: parent.width + 2 * bg.bleed; height: bg.bleed
        color: bg.topColor
    }
    Rectangle {
        x: -bg.bleed; y: parent.height
        width: parent.width + 2 * bg.bleed; height: bg.bleed
        color: bg.showHill ? Theme.grass : bg.bottomColor
    }
    Rectangle {
        x: -bg.bleed; y: 0
        width: parent.width + 2 * bg.bleed; height: parent.height
        gradient: Gradient {
            GradientStop { position: 0.0; color: bg.topColor }
            GradientStop { position: 1.0; color: bg.bottomColor }
        }
    }

    // Sun with a slowly breathing glow
    Item {
        visible: bg.showSun
        x: parent.width - 118; y: 18
        width: 84; height: 84
        Rectangle {
            id: glow
            anchors.centerIn: parent
            width: 84; height: 84; radius: 42
            color: "#ffffff"; opacity: 0.45
            SequentialAnimation on scale {
                running: bg.ambient; loops: Animation.Infinite
                NumberAnimation { from: 0.9; to: 1.12; duration: 1800; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1.12; to: 0.9; duration: 1800; easing.type: Easing.InOutSine }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 56; height: 56; radius: 28
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#fff07a" }
                GradientStop { position: 1.0; color: "#ffc531" }
            }
        }
    }

    Repeater {
        model: bg.showClouds ? [ { y: 20, s: 1.0, d: 46000, o: 0.42 },
                                 { y: 92, s: 0.7, d: 60000, o: 0.72 },
                                 { y: 250, s: 0.85, d: 52000, o: 0.05 } ] : []
        delegate: Item {
            id: cloud
            required property var modelData
            property real phase: 0
            y: modelData.y
            width: 130 * modelData.s; height: 52 * modelData.s
            opacity: 0.9
            // Each cloud starts part-way across and wraps round from the left edge.
            readonly property real travel: bg.width + 2 * width + 240
            x: ((modelData.o + phase) % 1) * travel - width - 120
            Rectangle { x: 0; y: parent.height * 0.35; width: parent.width; height: parent.height * 0.65; radius: height / 2; color: Theme.cloud }
            Rectangle { x: parent.width * 0.18; y: 0; width: parent.height * 0.9; height: width; radius: width / 2; color: Theme.cloud }
            Rectangle { x: parent.width * 0.45; y: parent.height * 0.12; width: parent.height * 0.75; height: width; radius: width / 2; color: Theme.cloud }
            NumberAnimation on phase {
                running: bg.ambient; loops: Animation.Infinite
                from: 0; to: 1
                duration: cloud.modelData.d
            }
        }
    }

    // Rolling hills along the bottom edge
    Item {
        visible: bg.showHill
        x: -bg.bleed; width: parent.width + 2 * bg.bleed
        anchors.bottom: parent.bottom
        height: 70
        clip: true
        Rectangle {
            x: bg.bleed - bg.width * 0.15; y: 22
            width: bg.width * 0.75; height: 180; radius: 90
            color: Theme.grassDark
        }
        Rectangle {
            x: bg.bleed + bg.width * 0.4; y: 12
            width: bg.width * 0.8; height: 200; radius: 100
            color: Theme.grass
        }
        Rectangle {
            // the grass runs on beyond the stage at the height of the lower hill
            x: bg.bleed + bg.width; y: 40; width: bg.bleed; height: 40
            color: Theme.grass
        }
        Rectangle {
            x: 0; y: 40; width: bg.bleed - bg.width * 0.15 + 90; height: 40
            color: Theme.grassDark
        }
    }
}
