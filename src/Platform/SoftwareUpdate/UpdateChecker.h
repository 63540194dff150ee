#pragma once

#include "Platform/SoftwareUpdate/UpdateCheckResult.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

#include <chrono>

class QNetworkReply;

// Reads the update feed, {"version": "1.2.0", "url": "https://..."}, and tells
// what it means for the running version. It only reads: nothing is downloaded
// or run.
class UpdateChecker : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 maximumFeedSize = 64 * 1024;

    UpdateChecker(QString runningVersion, std::chrono::milliseconds timeout, QObject *parent = nullptr);

    // The result comes through finished(), never within this call. A check asked
    // for while another runs is dropped; the running one answers.
    void check(const QString &feedURL);
    bool isChecking() const { return checking; }

    // https anywhere; plain http only to a loopback address.
    static bool isAcceptableFeedURL(const QUrl &url);
    static UpdateCheckResult evaluateFeed(const QByteArray &body, const QString &runningVersion);

signals:
    void finished(const UpdateCheckResult &result);

private:
    void receive();
    void complete();
    void fail(UpdateCheckFailure failure, const QString &detail);
    void finish(const UpdateCheckResult &result);

    QString runningVersion;
    std::chrono::milliseconds timeout;
    QNetworkAccessManager network;
    QTimer deadline;
    QNetworkReply *reply = nullptr;
    QByteArray body;
    bool checking = false;
};
