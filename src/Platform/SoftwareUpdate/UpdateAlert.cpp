/*
 * Builds a message box from the result of a check and shows it without waiting for the user. The
 * language tag picks one of two fixed text tables, the outcome picks the icon, texts and buttons,
 * and for a failed check the kind of failure picks the explaining sentence. The box has no parent
 * and deletes itself when closed, so the caller gets nothing back to keep or free.
 */
#include "Platform/SoftwareUpdate/UpdateAlert.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// Both tables below fill these fields by position. A field added or moved here must be added or
// moved in each table too; two swapped strings would still compile.
struct AlertTexts {
    QString title;
    QString upToDate;
    QString upToDateDetail;
    QString available;
    QString availableDetail;
    QString openPage;
    QString later;
    QString ok;
    QString failed;
    QString noFeedConfigured;
    QString invalidFeedURL;
    QString network;
    QString malformedFeed;
};

// Only the exact tag "zh-Hans" gives Chinese; "zh-CN" gives English. The tables are static, so the
// returned reference stays valid after the call.
const AlertTexts &texts(const QString &languageTag)
{
    static const AlertTexts english{
        QStringLiteral("Software Update"),
        QStringLiteral("Thrumwicks is up to date."),
        QStringLiteral("Version %1 is the latest version."),
        QStringLiteral("A new version of Thrumwicks is available."),
        QStringLiteral("Thrumwicks %1 is available; you have %2."),
        QStringLiteral("Open Download Page"),
        QStringLiteral("Later"),
        QStringLiteral("OK"),
        QStringLiteral("The update check failed."),
        QStringLiteral("No update feed is configured."),
        QStringLiteral("The update feed address must use https."),
        QStringLiteral("The update server could not be reached."),
        QStringLiteral("The update feed could not be read."),
    };
    // The placeholders keep their numbers in a translation, whatever the word order: in the fifth
    // text %1 is the new version and %2 the running one.
    static const AlertTexts chinese{
        QStringLiteral("软件更新"),
        QStringLiteral("Thrumwicks 已是最新版本。"),
        QStringLiteral("版本 %1 是最新版本。"),
        QStringLiteral("Thrumwicks 有新版本可用。"),
        QStringLiteral("Thrumwicks %1 现已推出，你当前的版本是 %2。"),
        QStringLiteral("打开下载页面"),
        QStringLiteral("以后再说"),
        QStringLiteral("好"),
        QStringLiteral("检查更新失败。"),
        QStringLiteral("尚未配置更新源。"),
        QStringLiteral("更新源地址必须使用 https。"),
        QStringLiteral("无法连接更新服务器。"),
        QStringLiteral("无法读取更新源的内容。"),
    };
    return languageTag == u"zh-Hans" ? chinese : english;
}

// Gives each failure a sentence. A failed result whose reason was left at none reads as a
// malformed feed, so the box is never without an explanation.
QString failureText(const AlertTexts &text, UpdateCheckFailure failure)
{
    switch (failure) {
    case UpdateCheckFailure::noFeedConfigured:
        return text.noFeedConfigured;
    case UpdateCheckFailure::invalidFeedURL:
        return text.invalidFeedURL;
    case UpdateCheckFailure::network:
        return text.network;
    case UpdateCheckFailure::malformedFeed:
    case UpdateCheckFailure::none:
        break;
    }
    return text.malformedFeed;
}
}

void showUpdateAlert(const UpdateCheckResult &result, const QString &languageTag, QObject *context,
                     std::function<void(const QUrl &)> openPage)
{
    const AlertTexts &text = texts(languageTag);
    auto *box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The program may run with no other window; closing this one must not end it.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowTitle(text.title);
    switch (result.outcome) {
    case UpdateCheckOutcome::upToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(text.upToDate);
        box->setInformativeText(text.upToDateDetail.arg(result.runningVersion));
        box->addButton(text.ok, QMessageBox::AcceptRole);
        break;
    case UpdateCheckOutcome::updateAvailable: {
        box->setIcon(QMessageBox::Information);
        box->setText(text.available);
        // Both values go into one arg() call, which replaces %1 and %2 in a single pass, so a
        // percent sign inside a version is not taken for a placeholder.
        box->setInformativeText(text.availableDetail.arg(result.latestVersion, result.runningVersion));
        QPushButton *openButton = box->addButton(text.openPage, QMessageBox::AcceptRole);
        box->addButton(text.later, QMessageBox::RejectRole);
        // With context as the receiver, Qt drops the connection when context is destroyed, so
        // openPage may use objects that live as long as context. The page is copied because the
        // box outlives this call and its result reference.
        QObject::connect(openButton, &QPushButton::clicked, context,
                         [openPage = std::move(openPage), page = result.pageURL] { openPage(page); });
        break;
    }
    case UpdateCheckOutcome::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(text.failed);
        // A detail follows in brackets: a network failure with "HTTP 404" reads "The update server
        // could not be reached. (HTTP 404)".
        box->setInformativeText(result.detail.isEmpty()
                                    ? failureText(text, result.failure)
                                    : QStringLiteral("%1 (%2)").arg(failureText(text, result.failure), result.detail));
        box->addButton(text.ok, QMessageBox::AcceptRole);
        break;
    }
    // show() returns at once, unlike exec(), so no nested event loop runs inside the caller.
    box->show();
    box->raise();
    box->activateWindow();
}
