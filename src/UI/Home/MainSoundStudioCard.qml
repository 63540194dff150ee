import QtQuick
import Thrumwicks

// Where the user picks the key sounds and sets the volume.
Item {
    id: card

    required property SoundStudioPresenter presenter

    implicitHeight: 400
}
