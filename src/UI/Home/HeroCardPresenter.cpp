/*
 * Supplies the greeting and the website link of the dashboard's hero card, choosing Chinese or
 * English from the current settings at each read. The address is filtered once, at construction;
 * from then on an empty stored URL stands for "no link", and the label, the visibility flag and
 * the open action all follow from it. Opening hands the address to the opener this presenter owns.
 */
#include "UI/Home/HeroCardPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "Platform/WorkspaceOpener/LinuxWorkspaceOpener.h"
#include "UI/Home/Website/ProductWebsite.h"

namespace {

// Only a secure address with a host is offered; anything else shows no link.
QUrl usableWebsite(const QUrl &address)
{
    if (address.isValid() && address.scheme() == u"https" && !address.host().isEmpty())
        return address;
    return {};
}

} // namespace

// The opener's language picks only its help page, which the website link never opens.
HeroCardPresenter::HeroCardPresenter(PresenterContext *context)
    : HeroCardPresenter(context, productWebsiteURL(),
                        std::make_unique<LinuxWorkspaceOpener>(rawValue(context->viewModel.settings().preferredLanguage)))
{
}

// Inside the initialiser the argument named website is the parameter, not the member being built
// from it.
HeroCardPresenter::HeroCardPresenter(PresenterContext *context, const QUrl &website,
                                     std::unique_ptr<WorkspaceOpener> opener)
    : Presenter(context), website(usableWebsite(website)), opener(std::move(opener))
{
}

// Defined here because the header only forward-declares WorkspaceOpener, and unique_ptr needs the
// complete type to delete it.
HeroCardPresenter::~HeroCardPresenter() = default;

bool HeroCardPresenter::isChinese() const
{
    return settings().preferredLanguage == AppLanguage::chineseSimplified;
}

QString HeroCardPresenter::heroTitle() const
{
    return isChinese() ? QStringLiteral("让每次输入\n都有回响") : QStringLiteral("Make Every\nKeystroke Better");
}

QString HeroCardPresenter::heroDescription() const
{
    return isChinese() ? QStringLiteral("快速配置权限、音效和音量，立即开始。")
                       : QStringLiteral("Configure permission, sound, and volume in one place.");
}

QString HeroCardPresenter::heroWebsiteLabel() const
{
    if (!showsWebsiteLink())
        return {};
    return (isChinese() ? QStringLiteral("官网：") : QStringLiteral("Website: ")) + website.host();
}

bool HeroCardPresenter::showsWebsiteLink() const
{
    return !website.isEmpty();
}

void HeroCardPresenter::openWebsite()
{
    // Checked again, so a call made while no link is shown does nothing.
    if (showsWebsiteLink())
        opener->open(website);
}
