/*
 * Supplies the interface's texts from two hash tables, one for each language, and fills values
 * into those that have gaps. A caller first gets a text by key and language through text(), then
 * passes it to format() if it holds "%@" placeholders; text() itself returns them unfilled. The
 * tables are built on demand and not changed afterwards, so lookups share them without copying a
 * table. The keys tie the tables together: a key added to one needs an entry in the other as well,
 * because neither stands in for the other.
 */
#include "Core/Localization/AppLocalizer.h"

// Looks the key up in the table of the given language and returns the string by value, so the
// caller can change its copy without touching the table.
QString AppLocalizer::text(L10nKey key, AppLanguage language)
{
    // Any language other than simplified Chinese gets the English table, so a further language
    // would show English until it has a branch here. Only the chosen function is called, which
    // means a table is not built before its language is first asked for. Both functions return
    // references, so no table is copied.
    const QHash<L10nKey, QString> &table =
        language == AppLanguage::chineseSimplified ? chineseSimplified() : english();
    // A key without an entry yields an empty string; value() neither inserts it nor tries the
    // other language. A forgotten translation therefore shows up as a blank label, not as an
    // English one.
    return table.value(key);
}

// Replaces the "%@" placeholders from left to right, one for each argument. Take "Keyboard sounds
// are muted daily from %@ to %@." with "22:00" and "07:00": the first is found at 37 and the
// search goes on from 39, the second is found at 43 and the search goes on from 45, and the final
// full stop is copied as the rest. Placeholders carry no numbers, so a translation must keep the
// arguments in the same order: here the start time, then the end time.
QString AppLocalizer::format(const QString &text, const QStringList &arguments)
{
    static const QString placeholder = QStringLiteral("%@");
    QString result;
    // A starting capacity, not a limit: the example text has 46 characters and its result 52, so
    // the string may still grow.
    result.reserve(text.size());
    // Everything before this position has already been copied or replaced in the result. It only
    // moves forward and stays within the text.
    qsizetype from = 0;
    for (const QString &argument : arguments) {
        // Searches the original text, not the result, so an argument that itself contains "%@" is
        // inserted literally and never filled by the next one.
        const qsizetype at = text.indexOf(placeholder, from);
        // More arguments than placeholders: the surplus is dropped, and a text without
        // placeholders comes back unchanged.
        if (at < 0)
            break;
        // Copies the stretch between the previous placeholder and this one. It is empty when two
        // placeholders touch or the text begins with one.
        result += QStringView(text).sliced(from, at - from);
        result += argument;
        // Steps over both characters of the placeholder. If it ends the text, this equals the
        // text's length, which sliced() below still accepts and answers with an empty view.
        from = at + placeholder.size();
    }
    // Runs after the loop however it ended. With fewer arguments than placeholders, the remaining
    // "%@" are kept as they are: "22:00" alone gives "from 22:00 to %@." at the end. With no
    // arguments the whole text is copied.
    result += QStringView(text).sliced(from);
    return result;
}

// Function-local statics: each table is built once, on first use, safely across threads.
const QHash<L10nKey, QString> &AppLocalizer::english()
{
    // Several keys share a text, such as "Sound" for soundPack, soundTab, soundPackSection and
    // soundPackLower, so that each place can be reworded on its own. Some texts depend on others:
    // inputMonitoringPermissionGuide quotes the labels of goAuthorize and refresh, so renaming
    // either means editing the guide too. Its line breaks are part of the text. The two quiet
    // hours summaries, doNotDisturbSummaryFormat and doNotDisturbSummaryActiveFormat, are the
    // entries with placeholders, two each, and must go through format() before they are shown.
    static const QHash<L10nKey, QString> table{
        {L10nKey::appName, QStringLiteral("Thrumwicks")},
        {L10nKey::appSubtitle, QStringLiteral("Background keyboard sound profile manager")},
        {L10nKey::settings, QStringLiteral("Settings")},
        {L10nKey::language, QStringLiteral("Language")},
        {L10nKey::softwareUpdate, QStringLiteral("Software Update")},
        {L10nKey::checkForUpdates, QStringLiteral("Check for Updates…")},
        {L10nKey::softwareUpdateDescription, QStringLiteral("Thrumwicks checks for updates automatically. You can also check manually.")},
        {L10nKey::runtime, QStringLiteral("Runtime")},
        {L10nKey::inputMonitoringGranted, QStringLiteral("Input Monitoring Granted")},
        {L10nKey::inputMonitoringNeeded, QStringLiteral("Input Monitoring Needed")},
        {L10nKey::monitoringActive, QStringLiteral("Keyboard monitoring active")},
        {L10nKey::monitoringInactive, QStringLiteral("Keyboard monitoring inactive")},
        {L10nKey::requestPermission, QStringLiteral("Request Permission")},
        {L10nKey::goAuthorize, QStringLiteral("Go Authorize")},
        {L10nKey::cancel, QStringLiteral("Cancel")},
        {L10nKey::later, QStringLiteral("Later")},
        {L10nKey::ok, QStringLiteral("OK")},
        {L10nKey::inputMonitoringPermissionGuide, QStringLiteral("How to authorize:\n1. Click Go Authorize to open the keyboard access help page\n2. Follow its steps for your session: X11 needs none, Wayland needs access granted once\n3. Log out and back in if it asks you to; your desktop's settings have no switch for this\n4. Return to Thrumwicks and click Refresh")},
        {L10nKey::initialPermissionPromptTitle, QStringLiteral("Enable Input Monitoring to Get Started")},
        {L10nKey::initialPermissionPromptSubtitle, QStringLiteral("Thrumwicks needs Input Monitoring permission to monitor global keystrokes and play sound effects.")},
        {L10nKey::volume, QStringLiteral("Volume")},
        {L10nKey::currentSoundPack, QStringLiteral("Current Sound")},
        {L10nKey::soundPack, QStringLiteral("Sound")},
        {L10nKey::preview, QStringLiteral("Preview")},
        {L10nKey::soundTab, QStringLiteral("Sound")},
        {L10nKey::systemTab, QStringLiteral("System")},
        {L10nKey::global, QStringLiteral("Global")},
        {L10nKey::enableKeyboardSound, QStringLiteral("Enable keyboard sound")},
        {L10nKey::masterVolume, QStringLiteral("Master Volume")},
        {L10nKey::soundPackSection, QStringLiteral("Sound")},
        {L10nKey::currentPack, QStringLiteral("Current sound")},
        {L10nKey::previewSelected, QStringLiteral("Preview Selected")},
        {L10nKey::keySpecificOverrides, QStringLiteral("Special Key Sound")},
        {L10nKey::spaceKeySound, QStringLiteral("Space key sound")},
        {L10nKey::returnKeySound, QStringLiteral("Return key sound")},
        {L10nKey::deleteKeySound, QStringLiteral("Delete key sound")},
        {L10nKey::followDefault, QStringLiteral("Follow default")},
        {L10nKey::permissions, QStringLiteral("Permissions")},
        {L10nKey::inputMonitoringIsGranted, QStringLiteral("Input Monitoring is granted")},
        {L10nKey::inputMonitoringIsRequired, QStringLiteral("Input Monitoring is required")},
        {L10nKey::refresh, QStringLiteral("Refresh")},
        {L10nKey::openSystemSettings, QStringLiteral("Open System Settings")},
        {L10nKey::monitoring, QStringLiteral("Monitoring")},
        {L10nKey::monitoringIsActive, QStringLiteral("Keyboard monitoring is active")},
        {L10nKey::monitoringIsInactive, QStringLiteral("Keyboard monitoring is inactive")},
        {L10nKey::startup, QStringLiteral("Startup")},
        {L10nKey::launchAtLogin, QStringLiteral("Launch at login")},
        {L10nKey::launchAtLoginEnabled, QStringLiteral("Launch at login enabled")},
        {L10nKey::launchAtLoginDisabled, QStringLiteral("Launch at login disabled")},
        {L10nKey::launchAtLoginRequiresApproval, QStringLiteral("Launch at login requires approval")},
        {L10nKey::behavior, QStringLiteral("Behavior")},
        {L10nKey::appearance, QStringLiteral("Appearance")},
        {L10nKey::appearanceAuto, QStringLiteral("Auto")},
        {L10nKey::appearanceLight, QStringLiteral("Light")},
        {L10nKey::appearanceDark, QStringLiteral("Dark")},
        {L10nKey::runInBackgroundWhenWindowCloses, QStringLiteral("Run in background")},
        {L10nKey::doNotDisturbSchedule, QStringLiteral("Quiet Hours")},
        {L10nKey::enableDoNotDisturb, QStringLiteral("Enable quiet hours")},
        {L10nKey::doNotDisturbStart, QStringLiteral("Start")},
        {L10nKey::doNotDisturbEnd, QStringLiteral("End")},
        {L10nKey::doNotDisturbDescription, QStringLiteral("Silence keyboard sounds during the selected time range every day.")},
        {L10nKey::doNotDisturbSummaryFormat, QStringLiteral("Keyboard sounds are muted daily from %@ to %@.")},
        {L10nKey::doNotDisturbSummaryActiveFormat, QStringLiteral("Quiet hours are active now. Keyboard sounds are muted from %@ to %@.")},
        {L10nKey::menuMonitoringActive, QStringLiteral("Monitoring Active")},
        {L10nKey::menuMonitoringInactive, QStringLiteral("Monitoring Inactive")},
        {L10nKey::enableSound, QStringLiteral("Enable sound")},
        {L10nKey::soundPackLower, QStringLiteral("Sound")},
        {L10nKey::showMainWindow, QStringLiteral("Show Main Window")},
        {L10nKey::sectionStatus, QStringLiteral("Status")},
        {L10nKey::sectionPermissions, QStringLiteral("Permissions")},
        {L10nKey::sectionBehavior, QStringLiteral("Behavior")},
        {L10nKey::doNotDisturbOff, QStringLiteral("Off")},
        {L10nKey::quitApp, QStringLiteral("Quit")},
    };
    // The reference stays valid after the call because the table is static and lives until the
    // program exits.
    return table;
}

// Holds the same keys as english(), in the same order. The order has no effect on lookups, but
// lets the two lists be compared entry by entry when a key is added or removed.
const QHash<L10nKey, QString> &AppLocalizer::chineseSimplified()
{
    // Texts that differ in English may coincide here: runtime and sectionStatus are both "运行状态",
    // and monitoringActive and monitoringIsActive are both "键盘监听已开启". Equal texts are therefore no
    // reason to merge keys. The guide again quotes the labels of goAuthorize and refresh, in this
    // table's wording, and both summaries keep two placeholders with the start time first. The
    // characters stand in the source directly, not as escapes, so the file's encoding must be
    // preserved when it is edited.
    static const QHash<L10nKey, QString> table{
        {L10nKey::appName, QStringLiteral("Thrumwicks")},
        {L10nKey::appSubtitle, QStringLiteral("后台键盘音效配置工具")},
        {L10nKey::settings, QStringLiteral("设置")},
        {L10nKey::language, QStringLiteral("语言")},
        {L10nKey::softwareUpdate, QStringLiteral("软件更新")},
        {L10nKey::checkForUpdates, QStringLiteral("检查更新…")},
        {L10nKey::softwareUpdateDescription, QStringLiteral("Thrumwicks 会自动检查更新，也可以手动检查。")},
        {L10nKey::runtime, QStringLiteral("运行状态")},
        {L10nKey::inputMonitoringGranted, QStringLiteral("输入监控已授权")},
        {L10nKey::inputMonitoringNeeded, QStringLiteral("需要输入监控权限")},
        {L10nKey::monitoringActive, QStringLiteral("键盘监听已开启")},
        {L10nKey::monitoringInactive, QStringLiteral("键盘监听未开启")},
        {L10nKey::requestPermission, QStringLiteral("请求权限")},
        {L10nKey::goAuthorize, QStringLiteral("去授权")},
        {L10nKey::cancel, QStringLiteral("取消")},
        {L10nKey::later, QStringLiteral("稍后")},
        {L10nKey::ok, QStringLiteral("知道了")},
        {L10nKey::inputMonitoringPermissionGuide, QStringLiteral("授权步骤：\n1. 点击“去授权”，打开键盘访问帮助页面\n2. 按页面中适合你的会话的步骤操作：X11 无需操作，Wayland 需授权一次\n3. 如页面要求，注销后重新登录；桌面的系统设置中没有这一开关\n4. 回到 Thrumwicks 点击“刷新”")},
        {L10nKey::initialPermissionPromptTitle, QStringLiteral("开始前请先授权输入监控")},
        {L10nKey::initialPermissionPromptSubtitle, QStringLiteral("Thrumwicks 需要输入监控权限才能监听全局键盘并播放音效。")},
        {L10nKey::volume, QStringLiteral("音量")},
        {L10nKey::currentSoundPack, QStringLiteral("当前音效")},
        {L10nKey::soundPack, QStringLiteral("音效")},
        {L10nKey::preview, QStringLiteral("试听")},
        {L10nKey::soundTab, QStringLiteral("音效")},
        {L10nKey::systemTab, QStringLiteral("系统")},
        {L10nKey::global, QStringLiteral("全局")},
        {L10nKey::enableKeyboardSound, QStringLiteral("启用键盘音效")},
        {L10nKey::masterVolume, QStringLiteral("主音量")},
        {L10nKey::soundPackSection, QStringLiteral("音效")},
        {L10nKey::currentPack, QStringLiteral("当前音效")},
        {L10nKey::previewSelected, QStringLiteral("试听当前")},
        {L10nKey::keySpecificOverrides, QStringLiteral("特殊按键音效(空格、回车、删除)")},
        {L10nKey::spaceKeySound, QStringLiteral("空格键音效")},
        {L10nKey::returnKeySound, QStringLiteral("回车键音效")},
        {L10nKey::deleteKeySound, QStringLiteral("删除键音效")},
        {L10nKey::followDefault, QStringLiteral("跟随默认")},
        {L10nKey::permissions, QStringLiteral("权限")},
        {L10nKey::inputMonitoringIsGranted, QStringLiteral("输入监控已授予")},
        {L10nKey::inputMonitoringIsRequired, QStringLiteral("需要授予输入监控权限")},
        {L10nKey::refresh, QStringLiteral("刷新")},
        {L10nKey::openSystemSettings, QStringLiteral("打开系统设置")},
        {L10nKey::monitoring, QStringLiteral("监听状态")},
        {L10nKey::monitoringIsActive, QStringLiteral("键盘监听已开启")},
        {L10nKey::monitoringIsInactive, QStringLiteral("键盘监听未开启")},
        {L10nKey::startup, QStringLiteral("启动项")},
        {L10nKey::launchAtLogin, QStringLiteral("开机自启")},
        {L10nKey::launchAtLoginEnabled, QStringLiteral("开机自启已开启")},
        {L10nKey::launchAtLoginDisabled, QStringLiteral("开机自启未开启")},
        {L10nKey::launchAtLoginRequiresApproval, QStringLiteral("开机自启需要手动批准")},
        {L10nKey::behavior, QStringLiteral("行为")},
        {L10nKey::appearance, QStringLiteral("外观")},
        {L10nKey::appearanceAuto, QStringLiteral("跟随系统")},
        {L10nKey::appearanceLight, QStringLiteral("浅色")},
        {L10nKey::appearanceDark, QStringLiteral("深色")},
        {L10nKey::runInBackgroundWhenWindowCloses, QStringLiteral("后台运行")},
        {L10nKey::doNotDisturbSchedule, QStringLiteral("勿扰时间")},
        {L10nKey::enableDoNotDisturb, QStringLiteral("启用勿扰时间")},
        {L10nKey::doNotDisturbStart, QStringLiteral("开始时间")},
        {L10nKey::doNotDisturbEnd, QStringLiteral("结束时间")},
        {L10nKey::doNotDisturbDescription, QStringLiteral("每天在所选时间段内暂停键盘音效，避免打扰。")},
        {L10nKey::doNotDisturbSummaryFormat, QStringLiteral("每天 %@ - %@ 期间不播放键盘音效。")},
        {L10nKey::doNotDisturbSummaryActiveFormat, QStringLiteral("当前处于勿扰时间，每天 %@ - %@ 期间不播放键盘音效。")},
        {L10nKey::menuMonitoringActive, QStringLiteral("监听已开启")},
        {L10nKey::menuMonitoringInactive, QStringLiteral("监听未开启")},
        {L10nKey::enableSound, QStringLiteral("启用音效")},
        {L10nKey::soundPackLower, QStringLiteral("音效")},
        {L10nKey::showMainWindow, QStringLiteral("显示主界面")},
        {L10nKey::sectionStatus, QStringLiteral("运行状态")},
        {L10nKey::sectionPermissions, QStringLiteral("权限")},
        {L10nKey::sectionBehavior, QStringLiteral("行为")},
        {L10nKey::doNotDisturbOff, QStringLiteral("关闭")},
        {L10nKey::quitApp, QStringLiteral("退出")},
    };
    // Like the English table, it is handed out as a const reference, so callers can read the
    // shared entries but not alter them.
    return table;
}
