#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Every key-down from the keyboards among the input devices (/dev/input/event*),
// for sessions where X cannot see every key. Devices that come later are opened
// as they appear; a device that goes away is dropped. Auto-repeats come from the
// kernel and count as key-downs.
class EvdevKeyEventTap final : public KeyEventTap {
public:
    // Whether an open device is a keyboard: it reports letter keys.
    using DeviceCheck = std::function<bool(int fd)>;

    static bool isKeyboardDevice(int fd);
    static QString defaultDirectory();
    // Listening from the start even without a keyboard yet (one that pairs later is
    // opened when it appears); none when the directory cannot be watched.
    static std::unique_ptr<EvdevKeyEventTap> create(KeyTapCallback callback,
                                                    const QString &directory = defaultDirectory(),
                                                    DeviceCheck isKeyboard = isKeyboardDevice);
    // Whether the keyboards there can be read: one can now, or there is none yet
    // and every input device opens, so one that comes later will open too. The
    // user's access to input devices (a group, an ACL) is what decides.
    static bool canReadKeyboards(const QString &directory = defaultDirectory(),
                                 const DeviceCheck &isKeyboard = isKeyboardDevice);

    ~EvdevKeyEventTap() override;

    int fileDescriptor() const override;
    void dispatch() override;
    void setEnabled(bool enabled) override;
    bool canListen() const override;

private:
    struct Device {
        QByteArray name;
        int fd;
    };

    EvdevKeyEventTap(KeyTapCallback callback, const QString &directory, DeviceCheck isKeyboard);
    void openAll();
    void openDevice(const QByteArray &name);
    void dropDevice(std::vector<Device>::iterator device);
    void readDirectoryChanges();
    void readDevice(int fd);

    KeyTapCallback callback;
    QByteArray directory;
    DeviceCheck isKeyboard;
    int epollFd = -1;
    int inotifyFd = -1;
    std::vector<Device> devices;
    bool enabled = false;
};
