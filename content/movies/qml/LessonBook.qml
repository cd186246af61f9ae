import QtQuick

// A lesson as a short book of pages on a 640 × 480 stage: a title page, pages that show the idea
// with a moving picture, worked examples whose steps appear one press at a time, and a 试一试
// question whose answer shows on a press. The lesson movie gives the pages:
//     LessonBook { title: "9加几"; subtitle: "一年级上册 · 20以内的进位加法"
//                  pages: [ { kind: "idea", heading: "...", text: "...", picture: "tenframe", a: 9, b: 4 },
//                           { kind: "example", label: "例1", question: "...", steps: ["...", "..."] },
//                           { kind: "try", question: "...", answer: "..." } ] }
// `command(name, args)` carries the last page's 下一课 button to the screen ("btnnext").
Item {
    id: book
    width: 640; height: 480
    property string title
    property string subtitle
    property var pages: []
    property int page: 0
    // Steps shown on the current example page; answer shown on the current try page.
    property int shownSteps: 1
    property bool answerShown: false
    readonly property int pageCount: pages.length + 1
    readonly property var current: page > 0 ? pages[page - 1] : ({ kind: "title" })
    readonly property bool lastPage: page === pageCount - 1

    signal command(string name, string args)

    function restart() { goTo(0) }
    function goTo(n) {
        page = Math.max(0, Math.min(pageCount - 1, n))
        shownSteps = 1
        answerShown = false
        pageIn.restart()
    }
    function stepCount() { return current.steps ? current.steps.length : 0 }
    // The one button of a page: reveal the next step or the answer, else turn the page.
    function advance() {
        if (current.kind === "example" && shownSteps < stepCount()) { shownSteps++; return }
        if (current.kind === "try" && !answerShown) { answerShown = true; return }
        if (!lastPage) goTo(page + 1)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#fffaf0" }
            GradientStop { position: 1.0; color: "#fff1d6" }
        }
    }
    // Header: the lesson's name and where the pupil is.
    Rectangle {
        width: parent.width; height: 44
        color: Theme.ocean
        Text {
            x: 150; width: parent.width - 300; height: parent.height
            text: book.title
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: 22; font.bold: true; color: "#ffffff"
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: book.pageCount
                Rectangle {
                    required property int index
                    width: 10; height: 10; radius: 5
                    color: index === book.page ? Theme.sun : "#ffffff88"
                }
            }
        }
    }

    Item {
        id: body
        x: 20; y: 54; width: parent.width - 40; height: parent.height - 120

        // Title page
        Column {
            visible: book.current.kind === "title"
            anchors.centerIn: parent
            spacing: 16
            width: parent.width
            Text {
                width: parent.width
                text: book.subtitle
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                font.family: Theme.fontFamily; font.pixelSize: 20; color: Theme.inkSoft
            }
            Text {
                width: parent.width
                text: book.title
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                font.family: Theme.fontFamily; font.pixelSize: 46; font.bold: true; color: Theme.coral
                style: Text.Raised; styleColor: "#ffd7c2"
            }
            MovieMascot {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 84; say: "我们一起来学一学！"
            }
        }

        // Idea page: a heading, a few lines and the moving picture.
        Item {
            visible: book.current.kind === "idea"
            anchors.fill: parent
            Text {
                id: ideaHeading
                width: parent.width
                text: book.current.heading || ""
                font.family: Theme.fontFamily; font.pixelSize: 26; font.bold: true; color: Theme.ocean
            }
            Text {
                id: ideaText
                anchors.top: ideaHeading.bottom; anchors.topMargin: 6
                width: parent.width
                text: book.current.text || ""
                wrapMode: Text.WordWrap; lineHeight: 1.2
                font.family: Theme.fontFamily; font.pixelSize: 20; color: Theme.ink
            }
            LessonPicture {
                anchors.top: ideaText.bottom; anchors.topMargin: 8
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width; height: parent.height - ideaText.height - ideaHeading.height - 14
                active: book.current.kind === "idea"
                kind: book.current.picture || ""
                a: book.current.a || 0
                b: book.current.b || 0
                c: book.current.c || 0
                values: book.current.values || []
                labels: book.current.labels || []
                caption: book.current.caption || ""
                serial: book.page
            }
        }

        // Example page: the question, then its steps one press at a time.
        Column {
            visible: book.current.kind === "example"
            width: parent.width
            spacing: 10
            Row {
                spacing: 12
                Rectangle {
                    width: 64; height: 36; radius: 18; color: Theme.orange
                    Text {
                        anchors.centerIn: parent
                        text: book.current.label || "例"
                        font.family: Theme.fontFamily; font.pixelSize: 20; font.bold: true; color: "#ffffff"
                    }
                }
                Text {
                    width: body.width - 80
                    text: book.current.question || ""
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily; font.pixelSize: 23; font.bold: true; color: Theme.ink
                }
            }
            Repeater {
                model: book.current.kind === "example" ? book.current.steps : []
                Rectangle {
                    required property string modelData
                    required property int index
                    visible: index < book.shownSteps
                    width: body.width; height: stepText.implicitHeight + 16; radius: 12
                    color: index === book.shownSteps - 1 ? "#e6f4ff" : "#ffffff"
                    border.color: Theme.panelBorder; border.width: 2
                    opacity: visible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    Text {
                        id: stepText
                        x: 12; width: parent.width - 24; anchors.verticalCenter: parent.verticalCenter
                        text: (index + 1) + ". " + modelData
                        wrapMode: Text.WordWrap
                        font.family: Theme.fontFamily; font.pixelSize: 21; color: Theme.ink
                    }
                }
            }
        }

        // 试一试: the pupil thinks first; the answer shows on a press.
        Column {
            visible: book.current.kind === "try"
            width: parent.width
            spacing: 16
            Row {
                spacing: 12
                Rectangle {
                    width: 96; height: 40; radius: 20; color: Theme.leaf
                    Text {
                        anchors.centerIn: parent; text: "试一试"
                        font.family: Theme.fontFamily; font.pixelSize: 21; font.bold: true; color: "#ffffff"
                    }
                }
                MovieMascot { size: 44; say: "先想一想，再看答案！" }
            }
            Text {
                width: parent.width
                text: book.current.question || ""
                wrapMode: Text.WordWrap; lineHeight: 1.2
                font.family: Theme.fontFamily; font.pixelSize: 25; font.bold: true; color: Theme.ink
            }
            Rectangle {
                visible: book.answerShown
                width: parent.width; height: answerText.implicitHeight + 24; radius: 14
                color: "#eafbe9"; border.color: Theme.leaf; border.width: 3
                Text {
                    id: answerText
                    x: 14; width: parent.width - 28; anchors.verticalCenter: parent.verticalCenter
                    text: "答案：" + (book.current.answer || "")
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily; font.pixelSize: 23; font.bold: true; color: Theme.right
                }
            }
        }
        NumberAnimation on opacity { id: pageIn; from: 0.2; to: 1; duration: 350 }
    }

    // Page buttons
    MovieButton {
        objectName: "lessonPrev"
        x: 20; y: book.height - 58; width: 130; height: 48; fontSize: 19
        text: "上一页"; color: Theme.violet
        visible: book.page > 0
        onClicked: book.goTo(book.page - 1)
    }
    MovieButton {
        objectName: "lessonNext"
        x: book.width - width - 20; y: book.height - 58; width: 170; height: 48; fontSize: 19
        color: Theme.leaf
        text: book.current.kind === "example" && book.shownSteps < book.stepCount() ? "下一步"
            : book.current.kind === "try" && !book.answerShown ? "看答案"
            : book.page === 0 ? "开始" : "下一页"
        visible: !book.lastPage || (book.current.kind === "try" && !book.answerShown)
        onClicked: book.advance()
    }
    MovieButton {
        objectName: "lessonOnward"
        x: book.width - width - 20; y: book.height - 58; width: 170; height: 48; fontSize: 19
        color: Theme.coral
        text: "下一课"
        visible: book.lastPage && (book.current.kind !== "try" || book.answerShown)
        onClicked: book.command("btnnext", "")
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter; y: book.height - 44
        text: book.page + 1 + " / " + book.pageCount
        font.family: Theme.fontFamily; font.pixelSize: 16; color: Theme.inkSoft
    }
}
