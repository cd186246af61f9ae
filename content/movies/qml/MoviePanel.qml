import QtQuick

// A white rounded card with a soft shadow, to group labels and buttons.
Item {
    id: panel
    property color color: Theme.panel
    property color borderColor: Theme.panelBorder
    property int radius: Theme.radius
    default property alias content: inner.data

    Rectangle {
        x: 0; y: 6; width: parent.width; height: parent.height
        radius: panel.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.color
        border.color: panel.borderColor; border.width: 3
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: Theme.gap
    }
}
