pragma Singleton
import QtQuick

// The one palette and type scale of every movie: bright, warm colours on a sky background,
// large rounded shapes, one CJK sans face.
QtObject {
    readonly property string fontFamily: "Noto Sans CJK SC"

    // Type sizes in stage pixels (the stage is 768 × 480 and scaled to the window).
    readonly property int fontHuge: 44
    readonly property int fontTitle: 34
    readonly property int fontButton: 26
    readonly property int fontBody: 22
    readonly property int fontSmall: 16

    readonly property int radius: 18
    readonly property int gap: 14

    // Background
    readonly property color skyTop: "#7fd3ff"
    readonly property color skyBottom: "#e6f7ff"
    readonly property color grass: "#8ed66b"
    readonly property color grassDark: "#6bbf4a"
    readonly property color cloud: "#ffffff"

    // Text
    readonly property color ink: "#2d3a4a"
    readonly property color inkSoft: "#5b6b7d"
    readonly property color onColour: "#ffffff"

    // Friendly accents, one per kind of button
    readonly property color coral: "#ff7a6b"
    readonly property color orange: "#ffa63d"
    readonly property color sun: "#ffd23f"
    readonly property color leaf: "#4cc46a"
    readonly property color teal: "#25b9b0"
    readonly property color ocean: "#3d9bff"
    readonly property color violet: "#9a74f0"
    readonly property color pink: "#ff77b0"
    readonly property var accents: [coral, orange, leaf, ocean, violet, teal, pink, sun]

    // Feedback
    readonly property color right: "#2fb85a"
    readonly property color wrong: "#ef5350"

    readonly property color panel: "#ffffff"
    readonly property color panelBorder: "#d7ecfb"
    readonly property color shadow: "#33203040"

    // A lighter / darker shade of an accent (for gradients, borders and the pressed state).
    function lighter(c) { return Qt.lighter(c, 1.25) }
    function darker(c) { return Qt.darker(c, 1.22) }
}
