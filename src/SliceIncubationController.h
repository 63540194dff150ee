#pragma once

#include <QQmlIncubationController>
#include <QTimer>

// Builds the views' objects a few milliseconds at a time, one slice per turn of the
// event loop, so that a key press never waits behind a window being built.
class SliceIncubationController final : public QObject, public QQmlIncubationController {
    Q_OBJECT

public:
    explicit SliceIncubationController(QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer slice;
};
