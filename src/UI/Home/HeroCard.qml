import QtQuick
import Thrumwicks

// The greeting at the top of the dashboard's centre column.
Item {
    id: card

    required property HeroCardPresenter presenter

    implicitHeight: 214
}
