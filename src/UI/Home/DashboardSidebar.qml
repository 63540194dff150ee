import QtQuick
import QtQuick.Layouts
import Thrumwicks

// The sidebar card's content: the header, the status, permission and behaviour
// sections, and at the foot the appearance and language switchers.
ColumnLayout {
    id: sidebar

    required property DashboardSidebarPresenter presenter
    required property SidebarBehaviorPresenter behavior
    required property themeColors colors

    spacing: 16

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        // The keycap leaves its corners clear, so it needs no clipping to the
        // rounded square it stands in.
        SymbolIcon {
            objectName: "appIcon"
            name: sidebar.presenter.appIcon
            size: 36
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "appName"
                Layout.fillWidth: true
                text: sidebar.presenter.appName
                textFormat: Text.PlainText
                font.pixelSize: Typography.title3
                font.weight: Font.Bold
                color: sidebar.colors.textPrimary
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                objectName: "runtimeText"
                Layout.fillWidth: true
                text: sidebar.presenter.runtimeText
                textFormat: Text.PlainText
                font.pixelSize: Typography.caption
                font.weight: Font.DemiBold
                color: sidebar.colors.textTertiary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }

        Rectangle {
            objectName: "headerDot"
            width: 9
            height: 9
            radius: 4.5
            color: sidebar.presenter.headerDotColor
            Accessible.role: Accessible.Indicator
            Accessible.name: sidebar.presenter.monitoringCaption
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: sidebar.colors.dividerColor
        Accessible.ignored: true
    }

    SidebarStatusSection {
        Layout.fillWidth: true
        presenter: sidebar.presenter
        colors: sidebar.colors
    }

    SidebarPermissionSection {
        Layout.fillWidth: true
        presenter: sidebar.presenter
        colors: sidebar.colors
    }

    SidebarBehaviorSection {
        Layout.fillWidth: true
        presenter: sidebar.behavior
        colors: sidebar.colors
    }

    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            objectName: "appearanceCaption"
            text: sidebar.presenter.appearanceCaption
            textFormat: Text.PlainText
            font.pixelSize: Typography.caption
            font.weight: Font.DemiBold
            color: sidebar.colors.textTertiary
            Accessible.ignored: true
        }

        CapsuleSwitcher {
            objectName: "appearanceSwitcher"
            Layout.fillWidth: true
            Accessible.name: sidebar.presenter.appearanceCaption
            colors: sidebar.colors
            labels: sidebar.presenter.appearanceLabels
            selectedIndex: sidebar.presenter.appearanceIndex
            shrinksLabels: true
            pillStart: sidebar.presenter.selectionPillStart
            pillEnd: sidebar.presenter.selectionPillEnd
            pillShadow: sidebar.presenter.selectionPillShadow
            onPicked: index => sidebar.presenter.selectAppearance(index)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            objectName: "languageCaption"
            text: sidebar.presenter.languageCaption
            textFormat: Text.PlainText
            font.pixelSize: Typography.caption
            font.weight: Font.DemiBold
            color: sidebar.colors.textTertiary
            Accessible.ignored: true
        }

        CapsuleSwitcher {
            objectName: "languageSwitcher"
            Layout.fillWidth: true
            Accessible.name: sidebar.presenter.languageCaption
            colors: sidebar.colors
            labels: sidebar.presenter.languageLabels
            selectedIndex: sidebar.presenter.languageIndex
            pillStart: sidebar.presenter.selectionPillStart
            pillEnd: sidebar.presenter.selectionPillEnd
            pillShadow: sidebar.presenter.selectionPillShadow
            onPicked: index => sidebar.presenter.selectLanguage(index)
        }
    }
}
