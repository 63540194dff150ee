#pragma once

#include "Platform/StatusItem/StatusItem.h"

// Keeps what it was given; the test activates it and chooses menu lines.
class FakeStatusItem final : public StatusItem {
    Q_OBJECT

public:
    void setTitle(const QString &newTitle) override { title = newTitle; }
    void setIcon(const QIcon &newIcon) override
    {
        icon = newIcon;
        ++iconsSet;
    }
    void setMenu(const QList<StatusMenuEntry> &entries) override { menu = entries; }
    QRect geometry() const override { return iconGeometry; }
    void show() override { shown = true; }

    void activate(StatusItemActivation activation) { emit activated(activation); }
    // The line with this title, as the user chooses it.
    bool choose(const QString &entryTitle)
    {
        for (qsizetype i = 0; i < menu.size(); ++i) {
            if (menu.at(i).title == entryTitle) {
                emit menuEntryTriggered(int(i));
                return true;
            }
        }
        return false;
    }

    QString title;
    QIcon icon;
    int iconsSet = 0;
    QList<StatusMenuEntry> menu;
    QRect iconGeometry;
    bool shown = false;
};
