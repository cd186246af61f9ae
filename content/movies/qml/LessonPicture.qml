import QtQuick

// The moving pictures of the lessons. `kind` names the picture; a, b, c, values and labels are its
// numbers and words (what each kind reads is written beside it). The picture starts again whenever
// `serial` changes (a new page).
Item {
    id: pic
    property string kind
    property real a
    property real b
    property real c
    property var values: []
    property var labels: []
    property string caption
    property bool active: true
    property int serial: 0
    clip: true

    onSerialChanged: { loader.active = false; loader.active = pic.active }
    onKindChanged: { loader.active = false; loader.active = pic.active }

    readonly property var colours: ["#ff7a6b", "#3d9bff", "#4cc46a", "#ffa63d", "#9a74f0", "#25b9b0", "#ff77b0", "#ffd23f"]

    Loader {
        id: loader
        anchors.fill: parent
        anchors.bottomMargin: pic.caption.length > 0 ? 34 : 0
        active: pic.active
        sourceComponent: {
            switch (pic.kind) {
            case "clock": return clockPic
            case "tens": return tensPic
            case "tenframe": return tenFramePic
            case "fraction": return fractionPic
            case "groups": return groupsPic
            case "share": return sharePic
            case "numberline": return numberLinePic
            case "unfold": return unfoldPic
            case "grid": return gridPic
            case "outline": return outlinePic
            case "angle": return anglePic
            case "bars": return barsPic
            case "balance": return balancePic
            case "circle": return circlePic
            case "pie": return piePic
            case "shapes": return shapesPic
            case "coins": return coinsPic
            case "dots": return dotsPic
            case "mirror": return mirrorPic
            case "pattern": return patternPic
            case "ruler": return rulerPic
            case "compass": return compassPic
            case "spinner": return spinnerPic
            default: return null
            }
        }
    }
    Rectangle {
        visible: pic.caption.length > 0
        anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter
        width: captionText.implicitWidth + 28; height: 32; radius: 16
        color: "#ffffff"; border.color: "#ffa63d"; border.width: 2
        opacity: 0
        Text {
            id: captionText
            anchors.centerIn: parent
            text: pic.caption
            font.family: Theme.fontFamily; font.pixelSize: 19; font.bold: true; color: Theme.ink
        }
        SequentialAnimation on opacity {
            running: pic.active
            PauseAnimation { duration: 2600 }
            NumberAnimation { to: 1; duration: 400 }
        }
    }

    // A value that runs from 0 to 1 once, after `delay` ms, over `duration` ms.
    component Progress: QtObject {
        id: prog
        property real value: 0
        property int delay: 300
        property int duration: 2200
        property QtObject anim: SequentialAnimation {
            running: true
            PauseAnimation { duration: prog.delay }
            NumberAnimation { target: prog; property: "value"; from: 0; to: 1; duration: prog.duration; easing.type: Easing.InOutQuad }
        }
    }

    // a:b on a clock face; the hands turn from 12 o'clock to the time.
    Component {
        id: clockPic
        Item {
            Progress { id: t; duration: 2600 }
            readonly property real r: Math.min(width, height) / 2 - 6
            Rectangle {
                id: face
                anchors.centerIn: parent
                width: parent.r * 2; height: width; radius: width / 2
                color: "#ffffff"; border.color: "#3d9bff"; border.width: 6
                Repeater {
                    model: 12
                    Text {
                        required property int index
                        readonly property real ang: (index + 1) * Math.PI / 6
                        x: face.width / 2 + Math.sin(ang) * face.width * 0.38 - width / 2
                        y: face.height / 2 - Math.cos(ang) * face.height * 0.38 - height / 2
                        text: index + 1
                        font.family: Theme.fontFamily; font.pixelSize: face.width * 0.11; font.bold: true; color: Theme.ink
                    }
                }
                Repeater {
                    model: 60
                    Rectangle {
                        required property int index
                        x: face.width / 2 - width / 2; y: 8
                        width: index % 5 === 0 ? 4 : 2; height: index % 5 === 0 ? 10 : 5
                        color: Theme.inkSoft
                        transform: Rotation { origin.x: width / 2; origin.y: face.height / 2 - 8; angle: index * 6 }
                    }
                }
                Rectangle {  // hour hand
                    x: face.width / 2 - 5; y: face.height / 2 - face.height * 0.24
                    width: 10; height: face.height * 0.24 + 5; radius: 5; color: Theme.coral
                    transform: Rotation { origin.x: 5; origin.y: face.height * 0.24; angle: t.value * ((pic.a % 12) * 30 + pic.b * 0.5) }
                }
                Rectangle {  // minute hand
                    x: face.width / 2 - 3; y: face.height / 2 - face.height * 0.36
                    width: 6; height: face.height * 0.36 + 4; radius: 3; color: Theme.ocean
                    transform: Rotation { origin.x: 3; origin.y: face.height * 0.36; angle: t.value * ((pic.a % 12) * 360 + pic.b * 6) }
                }
                Rectangle { anchors.centerIn: parent; width: 16; height: 16; radius: 8; color: Theme.ink }
            }
        }
    }

    // a little cubes bundled into tens: they gather into rods of ten with the ones beside them.
    Component {
        id: tensPic
        Item {
            id: tens
            property bool grouped: false
            readonly property int n: Math.max(0, Math.min(99, Math.round(pic.a)))
            readonly property int rods: Math.floor(n / 10)
            readonly property real cell: Math.min(18, (height - 10) / 10)
            Timer { interval: 1200; running: true; onTriggered: tens.grouped = true }
            Repeater {
                model: tens.n
                Rectangle {
                    required property int index
                    readonly property bool inRod: index < tens.rods * 10
                    readonly property real gx: inRod ? 20 + Math.floor(index / 10) * (tens.cell + 12)
                                                     : 40 + tens.rods * (tens.cell + 12) + ((index - tens.rods * 10) % 3) * (tens.cell + 6)
                    readonly property real gy: inRod ? (index % 10) * tens.cell
                                                     : Math.floor((index - tens.rods * 10) / 3) * (tens.cell + 6)
                    x: tens.grouped ? gx : (index * 53) % Math.max(1, tens.width - 20)
                    y: tens.grouped ? gy : tens.height - tens.cell - ((index * 29) % 60)
                    width: tens.cell - 2; height: tens.cell - 2; radius: 3
                    color: inRod ? "#ffa63d" : "#3d9bff"
                    border.color: Qt.darker(color, 1.3)
                    Behavior on x { NumberAnimation { duration: 900; easing.type: Easing.OutCubic } }
                    Behavior on y { NumberAnimation { duration: 900; easing.type: Easing.OutCubic } }
                }
            }
        }
    }

    // a + b: the dots of b move over to fill a's frame up to ten (making ten first).
    Component {
        id: tenFramePic
        Item {
            id: frame
            property bool moved: false
            readonly property int first: Math.max(0, Math.min(10, Math.round(pic.a)))
            readonly property int second: Math.max(0, Math.min(10, Math.round(pic.b)))
            readonly property real cell: Math.min(52, (width - 60) / 10)
            Timer { interval: 1400; running: true; onTriggered: frame.moved = true }
            Repeater {
                model: 2
                Grid {
                    required property int index
                    x: 10 + index * (frame.cell * 5 + 40); y: 30
                    columns: 5
                    Repeater {
                        model: 10
                        Rectangle { width: frame.cell; height: frame.cell; color: "#ffffff"; border.color: "#8aa0b8"; border.width: 2 }
                    }
                }
            }
            Repeater {
                model: frame.first + frame.second
                Rectangle {
                    required property int index
                    readonly property bool mine: index < frame.first
                    readonly property int j: index - frame.first
                    readonly property bool goes: !mine && j < 10 - frame.first
                    readonly property int slot: mine ? index : (goes && frame.moved ? frame.first + j : j - (frame.moved ? 10 - frame.first : 0))
                    readonly property int box: mine || (goes && frame.moved) ? 0 : 1
                    x: 10 + box * (frame.cell * 5 + 40) + (slot % 5) * frame.cell + 5
                    y: 30 + Math.floor(slot / 5) * frame.cell + 5
                    width: frame.cell - 10; height: width; radius: width / 2
                    color: mine ? "#ff7a6b" : "#3d9bff"
                    Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.InOutQuad } }
                    Behavior on y { NumberAnimation { duration: 800; easing.type: Easing.InOutQuad } }
                }
            }
        }
    }

    // a of b equal parts: the bar is cut into b parts, then a of them are coloured.
    Component {
        id: fractionPic
        Item {
            id: bar
            readonly property int parts: Math.max(1, Math.min(24, Math.round(pic.b)))
            readonly property int taken: Math.max(0, Math.min(parts, Math.round(pic.a)))
            Progress { id: cut; duration: 1500 }
            Progress { id: fill; delay: 1900; duration: 1400 }
            Rectangle {
                id: whole
                x: 20; y: parent.height / 2 - 40; width: parent.width - 40; height: 80; radius: 8
                color: "#fff3c4"; border.color: "#c98b4f"; border.width: 3
                Repeater {
                    model: bar.taken
                    Rectangle {
                        required property int index
                        x: index * whole.width / bar.parts + 2; y: 3
                        width: whole.width / bar.parts - 4; height: whole.height - 6; radius: 4
                        color: "#ff7a6b"
                        opacity: fill.value * bar.taken > index ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                    }
                }
                Repeater {
                    model: bar.parts - 1
                    Rectangle {
                        required property int index
                        x: (index + 1) * whole.width / bar.parts - 2; y: 0
                        width: 4; height: whole.height * Math.min(1, Math.max(0, cut.value * (bar.parts - 1) - index))
                        color: "#8a5a2b"
                    }
                }
            }
        }
    }

    // a groups of b: the groups come in one after another.
    Component {
        id: groupsPic
        Item {
            id: groups
            readonly property int count: Math.max(1, Math.min(10, Math.round(pic.a)))
            readonly property int each: Math.max(0, Math.min(12, Math.round(pic.b)))
            readonly property real boxW: Math.min(110, (width - 10) / Math.min(count, 5) - 10)
            Progress { id: come; duration: 400 * groups.count }
            Repeater {
                model: groups.count
                Rectangle {
                    required property int index
                    x: 5 + (index % 5) * (groups.boxW + 10)
                    y: Math.floor(index / 5) * (groups.height / 2)
                    width: groups.boxW; height: groups.height / 2 - 10; radius: 14
                    color: "#eef7ff"; border.color: pic.colours[index % 8]; border.width: 3
                    opacity: come.value * groups.count > index ? 1 : 0
                    scale: opacity > 0 ? 1 : 0.6
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                    Flow {
                        anchors.fill: parent; anchors.margins: 8; spacing: 4
                        Repeater {
                            model: groups.each
                            Rectangle { width: 16; height: 16; radius: 8; color: pic.colours[(index + 3) % 8] }
                        }
                    }
                }
            }
        }
    }

    // a things dealt one at a time onto b plates; what cannot go round stays in the basket.
    Component {
        id: sharePic
        Item {
            id: share
            readonly property int things: Math.max(0, Math.min(40, Math.round(pic.a)))
            readonly property int plates: Math.max(1, Math.min(8, Math.round(pic.b)))
            readonly property int whole: Math.floor(things / plates) * plates
            property int dealt: 0
            readonly property real plateW: (width - 20) / plates - 10
            Timer { interval: Math.max(60, 2400 / Math.max(1, share.whole)); repeat: true; running: share.dealt < share.whole
                    onTriggered: share.dealt++ }
            Repeater {
                model: share.plates
                Rectangle {
                    required property int index
                    x: 10 + index * (share.plateW + 10); y: share.height - 70
                    width: share.plateW; height: 60; radius: 30
                    color: "#ffffff"; border.color: "#c0cad6"; border.width: 3
                }
            }
            Repeater {
                model: share.things
                Rectangle {
                    required property int index
                    readonly property bool onPlate: index < share.dealt
                    readonly property int plate: index % share.plates
                    readonly property int place: Math.floor(index / share.plates)
                    x: onPlate ? 10 + plate * (share.plateW + 10) + 8 + (place % 4) * 14 : share.width / 2 - 80 + (index % 10) * 16
                    y: onPlate ? share.height - 62 + Math.floor(place / 4) * 14 : 10 + Math.floor(index / 10) * 18
                    width: 13; height: 13; radius: 7; color: "#ff7a6b"
                    Behavior on x { NumberAnimation { duration: 300 } }
                    Behavior on y { NumberAnimation { duration: 300 } }
                }
            }
        }
    }

    // A number line from a to b (ticks every c, 1 by default); a ball hops through `values`.
    Component {
        id: numberLinePic
        Item {
            id: line
            readonly property real from: pic.a
            readonly property real to: pic.b > pic.a ? pic.b : pic.a + 10
            readonly property real step: pic.c > 0 ? pic.c : 1
            readonly property int ticks: Math.max(0, Math.min(40, Math.round((to - from) / step)))
            function xOf(v) { return 30 + (v - from) / (to - from) * (width - 60) }
            property int hop: 0
            Timer { interval: 900; repeat: true; running: line.hop < pic.values.length - 1; onTriggered: line.hop++ }
            Rectangle { x: 20; y: line.height * 0.6; width: line.width - 40; height: 4; color: Theme.ink }
            Repeater {
                model: line.ticks + 1
                Item {
                    required property int index
                    readonly property real v: line.from + index * line.step
                    x: line.xOf(v); y: line.height * 0.6 - 8
                    Rectangle { x: -1; width: 3; height: 20; color: Theme.ink }
                    Text {
                        x: -width / 2; y: 24
                        visible: line.ticks <= 20 || index % 2 === 0
                        text: Math.round(parent.v * 100) / 100
                        font.family: Theme.fontFamily; font.pixelSize: 16; color: Theme.ink
                    }
                }
            }
            Rectangle {
                visible: pic.values.length > 0
                width: 26; height: 26; radius: 13; color: Theme.coral; border.color: "#ffffff"; border.width: 3
                x: line.xOf(pic.values.length > 0 ? pic.values[line.hop] : line.from) - 13
                y: line.height * 0.6 - 40
                Behavior on x { SequentialAnimation {
                    NumberAnimation { duration: 700; easing.type: Easing.InOutQuad } } }
            }
        }
    }

    // A box (a × b × c) unfolding into its net, one face after another.
    Component {
        id: unfoldPic
        Item {
            id: net
            readonly property real unit: Math.min(width / 4.6, height / 3.4)
            readonly property real fw: unit * 1.2
            readonly property real fh: unit
            Progress { id: open; duration: 3000 }
            Rectangle {
                id: base
                x: net.width / 2 - net.fw / 2; y: net.height / 2 - net.fh / 2 + net.fh * 0.2
                width: net.fw; height: net.fh; color: "#ffd23f"; border.color: "#8a5a2b"; border.width: 2
                Rectangle {  // front, folds down
                    y: parent.height; width: parent.width; height: net.fh * 0.8; color: "#ffa63d"; border.color: "#8a5a2b"; border.width: 2
                    transform: Rotation { origin.y: 0; axis { x: 1; y: 0; z: 0 } angle: 90 - 90 * Math.min(1, open.value * 4) }
                }
                Rectangle {  // back and lid, fold up
                    y: -height; width: parent.width; height: net.fh * 0.8; color: "#ff7a6b"; border.color: "#8a5a2b"; border.width: 2
                    transform: Rotation { origin.y: net.fh * 0.8; axis { x: 1; y: 0; z: 0 } angle: -90 + 90 * Math.min(1, Math.max(0, open.value * 4 - 1)) }
                    Rectangle {
                        y: -height; width: parent.width; height: net.fh; color: "#9a74f0"; border.color: "#8a5a2b"; border.width: 2
                        transform: Rotation { origin.y: net.fh; axis { x: 1; y: 0; z: 0 } angle: -90 + 90 * Math.min(1, Math.max(0, open.value * 4 - 3)) }
                    }
                }
                Rectangle {  // left side
                    x: -width; width: net.fh * 0.8; height: parent.height; color: "#4cc46a"; border.color: "#8a5a2b"; border.width: 2
                    transform: Rotation { origin.x: net.fh * 0.8; axis { x: 0; y: 1; z: 0 } angle: 90 - 90 * Math.min(1, Math.max(0, open.value * 4 - 2)) }
                }
                Rectangle {  // right side
                    x: parent.width; width: net.fh * 0.8; height: parent.height; color: "#3d9bff"; border.color: "#8a5a2b"; border.width: 2
                    transform: Rotation { origin.x: 0; axis { x: 0; y: 1; z: 0 } angle: -90 + 90 * Math.min(1, Math.max(0, open.value * 4 - 2)) }
                }
            }
        }
    }

    // a × b unit squares fill the rectangle row by row.
    Component {
        id: gridPic
        Item {
            id: grid
            readonly property int cols: Math.max(1, Math.min(16, Math.round(pic.a)))
            readonly property int rows: Math.max(1, Math.min(10, Math.round(pic.b)))
            readonly property real cell: Math.min((width - 20) / cols, (height - 10) / rows, 44)
            Progress { id: fill; duration: 2600 }
            Grid {
                anchors.centerIn: parent
                columns: grid.cols
                Repeater {
                    model: grid.cols * grid.rows
                    Rectangle {
                        required property int index
                        width: grid.cell; height: grid.cell
                        color: fill.value * grid.cols * grid.rows > index ? "#8fd3ff" : "#ffffff"
                        border.color: "#3d9bff"; border.width: 1
                    }
                }
            }
        }
    }

    // An a × b rectangle whose outline is walked round by a pencil (perimeter).
    Component {
        id: outlinePic
        Canvas {
            id: walk
            Progress { id: go; duration: 3000; onValueChanged: walk.requestPaint() }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const w = Math.max(1, pic.a), h = Math.max(1, pic.b)
                const s = Math.min((width - 40) / w, (height - 20) / h)
                const x0 = (width - w * s) / 2, y0 = (height - h * s) / 2
                ctx.fillStyle = "#fff3c4"; ctx.fillRect(x0, y0, w * s, h * s)
                ctx.strokeStyle = "#c0cad6"; ctx.lineWidth = 2; ctx.strokeRect(x0, y0, w * s, h * s)
                const total = 2 * (w + h) * s
                let left = go.value * total
                const pts = [[x0, y0], [x0 + w * s, y0], [x0 + w * s, y0 + h * s], [x0, y0 + h * s], [x0, y0]]
                ctx.strokeStyle = "#ff7a6b"; ctx.lineWidth = 6; ctx.beginPath(); ctx.moveTo(x0, y0)
                let px = x0, py = y0
                for (let i = 1; i < pts.length && left > 0; ++i) {
                    const dx = pts[i][0] - pts[i - 1][0], dy = pts[i][1] - pts[i - 1][1]
                    const len = Math.abs(dx) + Math.abs(dy)
                    const f = Math.min(1, left / len)
                    px = pts[i - 1][0] + dx * f; py = pts[i - 1][1] + dy * f
                    ctx.lineTo(px, py); left -= len
                }
                ctx.stroke()
                ctx.fillStyle = "#3d9bff"; ctx.beginPath(); ctx.arc(px, py, 9, 0, 2 * Math.PI); ctx.fill()
            }
        }
    }

    // An angle of a degrees: one side turns away from the other, the arc follows.
    Component {
        id: anglePic
        Canvas {
            id: turn
            Progress { id: t; duration: 2400; onValueChanged: turn.requestPaint() }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const cx = width / 2 - 120, cy = height - 30, len = Math.min(width / 2, height - 50)
                const ang = t.value * pic.a * Math.PI / 180
                ctx.lineWidth = 6; ctx.lineCap = "round"
                ctx.strokeStyle = "#3d9bff"; ctx.beginPath(); ctx.moveTo(cx, cy); ctx.lineTo(cx + len, cy); ctx.stroke()
                ctx.strokeStyle = "#ff7a6b"; ctx.beginPath(); ctx.moveTo(cx, cy)
                ctx.lineTo(cx + len * Math.cos(ang), cy - len * Math.sin(ang)); ctx.stroke()
                ctx.strokeStyle = "#ffa63d"; ctx.lineWidth = 4; ctx.beginPath(); ctx.arc(cx, cy, 46, 0, -ang, true); ctx.stroke()
                ctx.fillStyle = "#2d3a4a"; ctx.font = "bold 24px sans-serif"
                ctx.fillText(Math.round(t.value * pic.a) + "°", cx + 56 * Math.cos(ang / 2) + 6, cy - 56 * Math.sin(ang / 2))
                ctx.beginPath(); ctx.arc(cx, cy, 7, 0, 2 * Math.PI); ctx.fill()
            }
        }
    }

    // A bar chart of `values` named by `labels`; the bars grow from the axis.
    Component {
        id: barsPic
        Item {
            id: chart
            readonly property real peak: { let m = 1; for (let v of pic.values) m = Math.max(m, v); return m }
            readonly property real barW: Math.min(70, (width - 60) / Math.max(1, pic.values.length) - 16)
            Progress { id: grow; duration: 2000 }
            Rectangle { x: 40; y: 10; width: 3; height: chart.height - 40; color: Theme.ink }
            Rectangle { x: 40; y: chart.height - 30; width: chart.width - 50; height: 3; color: Theme.ink }
            Repeater {
                model: pic.values.length
                Item {
                    required property int index
                    readonly property real h: (chart.height - 60) * pic.values[index] / chart.peak * grow.value
                    x: 56 + index * (chart.barW + 16); width: chart.barW; height: chart.height
                    Rectangle { y: chart.height - 30 - parent.h; width: parent.width; height: parent.h; radius: 4; color: pic.colours[index % 8] }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter; y: chart.height - 54 - parent.h
                        text: Math.round(pic.values[index] * grow.value)
                        font.family: Theme.fontFamily; font.pixelSize: 16; font.bold: true; color: Theme.ink
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter; y: chart.height - 26
                        text: pic.labels.length > index ? pic.labels[index] : ""
                        font.family: Theme.fontFamily; font.pixelSize: 15; color: Theme.ink
                    }
                }
            }
        }
    }

    // A balance: labels[0] on the left pan, labels[1] on the right; it swings and comes level.
    Component {
        id: balancePic
        Item {
            id: beam
            property real tilt: 14
            SequentialAnimation on tilt {
                running: true
                NumberAnimation { to: -8; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 4; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 500; easing.type: Easing.OutQuad }
            }
            Rectangle { x: beam.width / 2 - 8; y: 40; width: 16; height: beam.height - 60; color: "#8a5a2b" }
            Rectangle { x: beam.width / 2 - 70; y: beam.height - 24; width: 140; height: 18; radius: 9; color: "#8a5a2b" }
            Item {
                x: beam.width / 2; y: 40
                rotation: beam.tilt
                Rectangle { x: -beam.width * 0.38; y: -4; width: beam.width * 0.76; height: 8; radius: 4; color: "#c98b4f" }
                Repeater {
                    model: 2
                    Item {
                        required property int index
                        x: (index === 0 ? -1 : 1) * beam.width * 0.34
                        rotation: -beam.tilt
                        Rectangle { x: -1; width: 2; height: 50; color: Theme.inkSoft }
                        Rectangle {
                            x: -90; y: 50; width: 180; height: 60; radius: 12
                            color: index === 0 ? "#ffe1dc" : "#dceeff"; border.color: Theme.inkSoft; border.width: 2
                            Text {
                                anchors.centerIn: parent
                                text: pic.labels.length > index ? pic.labels[index] : ""
                                font.family: Theme.fontFamily; font.pixelSize: 24; font.bold: true; color: Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }

    // A circle of radius a drawn by a turning radius; then its diameter.
    Component {
        id: circlePic
        Canvas {
            id: round
            Progress { id: t; duration: 2600; onValueChanged: round.requestPaint() }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const r = Math.min(width, height) / 2 - 16, cx = width / 2, cy = height / 2
                const ang = t.value * 2 * Math.PI
                ctx.fillStyle = "#eaf5ff"; ctx.beginPath(); ctx.moveTo(cx, cy); ctx.arc(cx, cy, r, 0, ang, false); ctx.fill()
                ctx.strokeStyle = "#3d9bff"; ctx.lineWidth = 5; ctx.beginPath(); ctx.arc(cx, cy, r, 0, ang, false); ctx.stroke()
                ctx.strokeStyle = "#ff7a6b"; ctx.lineWidth = 4; ctx.beginPath(); ctx.moveTo(cx, cy)
                ctx.lineTo(cx + r * Math.cos(ang), cy + r * Math.sin(ang)); ctx.stroke()
                ctx.fillStyle = "#2d3a4a"; ctx.font = "bold 20px sans-serif"
                if (t.value >= 1) {
                    ctx.strokeStyle = "#4cc46a"; ctx.beginPath(); ctx.moveTo(cx - r, cy); ctx.lineTo(cx + r, cy); ctx.stroke()
                    ctx.fillText("d", cx - r / 2, cy - 10)
                }
                ctx.fillText("r", cx + r / 2 * Math.cos(ang) + 8, cy + r / 2 * Math.sin(ang) + 20)
                ctx.beginPath(); ctx.arc(cx, cy, 6, 0, 2 * Math.PI); ctx.fill()
                ctx.fillText("O", cx - 24, cy + 22)
            }
        }
    }

    // A pie of `values` (shares of the whole) named by `labels`; slices open one by one.
    Component {
        id: piePic
        Canvas {
            id: pie
            Progress { id: t; duration: 2400; onValueChanged: pie.requestPaint() }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                let total = 0
                for (let v of pic.values) total += v
                if (total <= 0) return
                const r = Math.min(width / 2 - 150, height / 2 - 10), cx = r + 30, cy = height / 2
                let start = -Math.PI / 2
                const end = start + t.value * 2 * Math.PI
                for (let i = 0; i < pic.values.length; ++i) {
                    const sweep = pic.values[i] / total * 2 * Math.PI
                    const stop = Math.min(start + sweep, end)
                    if (stop > start) {
                        ctx.fillStyle = pic.colours[i % 8]; ctx.beginPath(); ctx.moveTo(cx, cy)
                        ctx.arc(cx, cy, r, start, stop, false); ctx.closePath(); ctx.fill()
                    }
                    ctx.fillStyle = pic.colours[i % 8]; ctx.fillRect(cx + r + 40, 20 + i * 34, 22, 22)
                    ctx.fillStyle = "#2d3a4a"; ctx.font = "18px sans-serif"
                    ctx.fillText((pic.labels.length > i ? pic.labels[i] : "") + " " + Math.round(pic.values[i] / total * 100) + "%",
                                 cx + r + 70, 38 + i * 34)
                    start += sweep
                }
            }
        }
    }

    // The shapes named in `labels` (三角形, 正方形, 长方形, 圆, 平行四边形, 梯形) pop up in turn.
    Component {
        id: shapesPic
        Row {
            anchors.centerIn: parent
            spacing: 18
            Repeater {
                model: pic.labels
                Column {
                    required property string modelData
                    required property int index
                    spacing: 6
                    scale: 0
                    SequentialAnimation on scale {
                        running: true
                        PauseAnimation { duration: 300 + index * 500 }
                        NumberAnimation { to: 1; duration: 450; easing.type: Easing.OutBack }
                    }
                    Canvas {
                        width: Math.min(120, (pic.width - 20) / Math.max(1, pic.labels.length) - 18); height: width
                        onPaint: {
                            const ctx = getContext("2d")
                            const w = width, h = height, m = 6
                            ctx.fillStyle = pic.colours[index % 8]; ctx.strokeStyle = "#2d3a4a"; ctx.lineWidth = 3
                            ctx.beginPath()
                            if (modelData === "三角形") { ctx.moveTo(w / 2, m); ctx.lineTo(w - m, h - m); ctx.lineTo(m, h - m) }
                            else if (modelData === "正方形") { ctx.rect(m, m, w - 2 * m, h - 2 * m) }
                            else if (modelData === "长方形") { ctx.rect(m, h * 0.25, w - 2 * m, h * 0.5) }
                            else if (modelData === "圆") { ctx.arc(w / 2, h / 2, w / 2 - m, 0, 2 * Math.PI) }
                            else if (modelData === "平行四边形") { ctx.moveTo(w * 0.3, h * 0.25); ctx.lineTo(w - m, h * 0.25); ctx.lineTo(w * 0.7, h * 0.75); ctx.lineTo(m, h * 0.75) }
                            else if (modelData === "梯形") { ctx.moveTo(w * 0.3, h * 0.25); ctx.lineTo(w * 0.7, h * 0.25); ctx.lineTo(w - m, h * 0.75); ctx.lineTo(m, h * 0.75) }
                            else { ctx.arc(w / 2, h / 2, w / 2 - m, 0, 2 * Math.PI) }
                            ctx.closePath(); ctx.fill(); ctx.stroke()
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData
                        font.family: Theme.fontFamily; font.pixelSize: 18; font.bold: true; color: Theme.ink
                    }
                }
            }
        }
    }

    // Coins and notes named by `labels` ("1元", "5角" ...) laid down one after another.
    Component {
        id: coinsPic
        Flow {
            anchors.fill: parent; anchors.margins: 10
            spacing: 14
            Repeater {
                model: pic.labels
                Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool note: modelData.indexOf("元") >= 0 && parseInt(modelData) >= 5
                    width: note ? 130 : 74; height: 74; radius: note ? 10 : 37
                    color: note ? "#cfeed6" : (modelData.indexOf("角") >= 0 ? "#ffe08a" : "#e3e7ee")
                    border.color: Qt.darker(color, 1.5); border.width: 3
                    opacity: 0
                    SequentialAnimation on opacity {
                        running: true
                        PauseAnimation { duration: 200 + index * 450 }
                        NumberAnimation { to: 1; duration: 300 }
                    }
                    Text {
                        anchors.centerIn: parent; text: modelData
                        font.family: Theme.fontFamily; font.pixelSize: 22; font.bold: true; color: Theme.ink
                    }
                }
            }
        }
    }

    // a things counted one by one, in rows of five.
    Component {
        id: dotsPic
        Item {
            id: dots
            readonly property int n: Math.max(0, Math.min(30, Math.round(pic.a)))
            property int shown: 0
            Timer { interval: Math.max(120, 2400 / Math.max(1, dots.n)); repeat: true; running: dots.shown < dots.n; onTriggered: dots.shown++ }
            Grid {
                anchors.centerIn: parent
                columns: 10; spacing: 10
                Repeater {
                    model: dots.n
                    Rectangle {
                        required property int index
                        width: 40; height: 40; radius: 20
                        color: index < dots.shown ? pic.colours[Math.floor(index / 5) % 8] : "transparent"
                        border.color: index < dots.shown ? Qt.darker(color, 1.3) : "#d6dde6"; border.width: 2
                        Text {
                            anchors.centerIn: parent; visible: index < dots.shown; text: index + 1
                            font.family: Theme.fontFamily; font.pixelSize: 18; font.bold: true; color: "#ffffff"
                        }
                    }
                }
            }
        }
    }

    // Half a figure folds over the dashed line onto its other half (mirror symmetry).
    Component {
        id: mirrorPic
        Item {
            id: fold
            Progress { id: t; duration: 2000 }
            readonly property real s: Math.min(width / 2 - 20, height - 20)
            Canvas {
                id: half
                x: fold.width / 2 - fold.s; y: 10; width: fold.s; height: fold.s
                onPaint: {
                    const ctx = getContext("2d"), w = width, h = height
                    ctx.fillStyle = "#ff77b0"; ctx.beginPath()
                    ctx.moveTo(w, h * 0.15); ctx.bezierCurveTo(w * 0.1, -h * 0.1, 0, h * 0.5, w * 0.55, h * 0.5)
                    ctx.bezierCurveTo(0, h * 0.55, w * 0.2, h * 1.05, w, h * 0.85); ctx.closePath(); ctx.fill()
                    ctx.fillStyle = "#ffffff"; ctx.beginPath(); ctx.arc(w * 0.55, h * 0.3, w * 0.09, 0, 2 * Math.PI); ctx.fill()
                }
            }
            Canvas {
                x: fold.width / 2; y: 10; width: fold.s; height: fold.s
                onPaint: {
                    const ctx = getContext("2d"), w = width, h = height
                    ctx.fillStyle = "#9a74f0"; ctx.beginPath()
                    ctx.moveTo(0, h * 0.15); ctx.bezierCurveTo(w * 0.9, -h * 0.1, w, h * 0.5, w * 0.45, h * 0.5)
                    ctx.bezierCurveTo(w, h * 0.55, w * 0.8, h * 1.05, 0, h * 0.85); ctx.closePath(); ctx.fill()
                    ctx.fillStyle = "#ffffff"; ctx.beginPath(); ctx.arc(w * 0.45, h * 0.3, w * 0.09, 0, 2 * Math.PI); ctx.fill()
                }
                transform: Rotation { origin.x: 0; axis { x: 0; y: 1; z: 0 } angle: 180 - 180 * t.value }
            }
            Repeater {
                model: 12
                Rectangle { required property int index; x: fold.width / 2 - 1; y: 10 + index * fold.s / 12; width: 3; height: fold.s / 24; color: Theme.ink }
            }
        }
    }

    // A row of `labels` shown one by one; the last one is the "?" that then turns into its answer.
    Component {
        id: patternPic
        Row {
            anchors.centerIn: parent
            spacing: 10
            Repeater {
                model: pic.labels
                Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool last: index === pic.labels.length - 1
                    property bool revealed: false
                    width: Math.min(64, (pic.width - 20) / Math.max(1, pic.labels.length) - 10); height: 64; radius: 14
                    color: last && !revealed ? "#ffffff" : pic.colours[index % 8]
                    border.color: last ? Theme.coral : "transparent"; border.width: 3
                    opacity: 0
                    SequentialAnimation on opacity {
                        running: true
                        PauseAnimation { duration: 200 + index * 350 }
                        NumberAnimation { to: 1; duration: 250 }
                    }
                    Timer { interval: 400 + pic.labels.length * 350 + 1200; running: last; onTriggered: revealed = true }
                    Text {
                        anchors.centerIn: parent
                        text: parent.last && !parent.revealed ? "?" : parent.modelData
                        font.family: Theme.fontFamily; font.pixelSize: 22; font.bold: true
                        color: parent.last && !parent.revealed ? Theme.coral : "#ffffff"
                    }
                }
            }
        }
    }

    // A pencil a centimetres long slides onto a ruler and lines up with 0.
    Component {
        id: rulerPic
        Item {
            id: ruler
            readonly property int marks: Math.max(5, Math.min(20, Math.ceil(pic.a) + 3))
            readonly property real cm: (width - 40) / marks
            Progress { id: t; duration: 1800 }
            Rectangle {
                x: 20; y: ruler.height / 2; width: ruler.width - 40; height: 60; color: "#fff3c4"; border.color: "#c98b4f"; border.width: 2
                Repeater {
                    model: ruler.marks * 2 + 1
                    Rectangle {
                        required property int index
                        x: index * ruler.cm / 2; width: 2; height: index % 2 === 0 ? 24 : 12; color: Theme.ink
                        Text {
                            visible: index % 2 === 0; y: 26; x: -width / 2
                            text: index / 2
                            font.family: Theme.fontFamily; font.pixelSize: 15; color: Theme.ink
                        }
                    }
                }
            }
            Rectangle {  // the pencil
                y: ruler.height / 2 - 34; height: 26; radius: 6
                width: pic.a * ruler.cm
                x: 20 + (1 - t.value) * (ruler.width / 2)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "#ffd23f" }
                    GradientStop { position: 0.85; color: "#ffa63d" }
                    GradientStop { position: 1.0; color: "#2d3a4a" }
                }
            }
        }
    }

    // A compass with 东南西北; the needle turns a degrees clockwise from north.
    Component {
        id: compassPic
        Item {
            id: rose
            Progress { id: t; duration: 2200 }
            readonly property real r: Math.min(width, height) / 2 - 28
            Rectangle {
                anchors.centerIn: parent; width: rose.r * 2; height: width; radius: width / 2
                color: "#ffffff"; border.color: "#3d9bff"; border.width: 5
            }
            Repeater {
                model: ["北", "东", "南", "西"]
                Text {
                    required property string modelData
                    required property int index
                    readonly property real ang: index * Math.PI / 2
                    x: rose.width / 2 + Math.sin(ang) * (rose.r + 16) - width / 2
                    y: rose.height / 2 - Math.cos(ang) * (rose.r + 16) - height / 2
                    text: modelData
                    font.family: Theme.fontFamily; font.pixelSize: 22; font.bold: true; color: index === 0 ? Theme.coral : Theme.ink
                }
            }
            Rectangle {
                x: rose.width / 2 - 6; y: rose.height / 2 - rose.r + 10; width: 12; height: rose.r - 10; radius: 6
                color: Theme.coral
                transform: Rotation { origin.x: 6; origin.y: rose.r - 10; angle: t.value * pic.a }
            }
            Rectangle { anchors.centerIn: parent; width: 16; height: 16; radius: 8; color: Theme.ink }
        }
    }

    // A spinner with `values` sized sectors (named by `labels`); the arrow spins and stops at a degrees.
    Component {
        id: spinnerPic
        Item {
            id: spin
            Progress { id: t; duration: 3000 }
            readonly property real r: Math.min(width, height) / 2 - 8
            Canvas {
                anchors.centerIn: parent; width: spin.r * 2; height: width
                onPaint: {
                    const ctx = getContext("2d")
                    let total = 0
                    for (let v of pic.values) total += v
                    if (total <= 0) return
                    let start = -Math.PI / 2
                    for (let i = 0; i < pic.values.length; ++i) {
                        const sweep = pic.values[i] / total * 2 * Math.PI
                        ctx.fillStyle = pic.colours[i % 8]; ctx.beginPath(); ctx.moveTo(width / 2, height / 2)
                        ctx.arc(width / 2, height / 2, width / 2, start, start + sweep, false); ctx.closePath(); ctx.fill()
                        ctx.fillStyle = "#ffffff"; ctx.font = "bold 18px sans-serif"
                        const mid = start + sweep / 2
                        ctx.fillText(pic.labels.length > i ? pic.labels[i] : "", width / 2 + Math.cos(mid) * width * 0.28 - 10,
                                     height / 2 + Math.sin(mid) * height * 0.28 + 6)
                        start += sweep
                    }
                }
            }
            Rectangle {
                x: spin.width / 2 - 5; y: spin.height / 2 - spin.r * 0.8; width: 10; height: spin.r * 0.8; radius: 5
                color: Theme.ink
                transform: Rotation { origin.x: 5; origin.y: spin.r * 0.8; angle: t.value * (720 + pic.a) }
            }
            Rectangle { anchors.centerIn: parent; width: 20; height: 20; radius: 10; color: Theme.ink }
        }
    }
}
