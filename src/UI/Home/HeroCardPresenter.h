#pragma once

#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QUrl>

#include <memory>

class WorkspaceOpener;

// The hero card at the top of the dashboard's centre column: its greeting in the
// current language and the link to the product's website. The drawing beside the
// texts reads only the theme.
class HeroCardPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dashboard's presenter")
    Q_PROPERTY(QString heroTitle READ heroTitle NOTIFY changed)
    Q_PROPERTY(QString heroDescription READ heroDescription NOTIFY changed)
    Q_PROPERTY(QString heroWebsiteLabel READ heroWebsiteLabel NOTIFY changed)
    Q_PROPERTY(bool showsWebsiteLink READ showsWebsiteLink CONSTANT)

public:
    // The website the program was built with, opened by the desktop's opener.
    Q_INVOKABLE explicit HeroCardPresenter(PresenterContext *context);
    // An empty or unusable address shows no link.
    HeroCardPresenter(PresenterContext *context, const QUrl &website, std::unique_ptr<WorkspaceOpener> opener);
    ~HeroCardPresenter() override;

    // Two lines of one text.
    QString heroTitle() const;
    QString heroDescription() const;
    // The label names the website's host; empty when there is no website.
    QString heroWebsiteLabel() const;
    bool showsWebsiteLink() const;

    // Shows the website in the desktop's browser; the dashboard stays as it was.
    Q_INVOKABLE void openWebsite();

private:
    bool isChinese() const;

    QUrl website;
    std::unique_ptr<WorkspaceOpener> opener;
};
