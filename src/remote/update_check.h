#pragma once
// The update check: compares the newest release's tag from the query service with the
// program's own and tells the window what to do. No window code here.
#include <string_view>

namespace qiming::remote {

// The program's file-version text, compiled into the program.
inline constexpr std::string_view kProgramVersionText = "2014.1.2014.1";

// The last three characters of the version text ("4.1").
std::string_view ProgramVersionTag(std::string_view versionText = kProgramVersionText);

// Texts of the update check's message boxes (UTF-8).
inline constexpr std::string_view kUpdateQuestion = "版本不是最新版本，是否要更新";
inline constexpr std::string_view kUpdateCaption = "提示";
inline constexpr std::string_view kUpdateUnreachable = "无法连接更新服务器，请稍后再试";
// Said instead of checking when no remote host is set: the built-in service knows only
// this program's own version, so asking it could never find an update.
inline constexpr std::string_view kUpdatesNotChecked =
    "未设置更新服务器，本程序不检查软件更新。\n"
    "如需检查更新，请在数据文件夹的 deploy.ini 文件中 [remote] 一节的 host 填写服务器地址。";

enum class UpdateAction {
    Nothing,           // the newest release is this one
    AskToUpdate,       // ask kUpdateQuestion with Yes and No
    ReportUnreachable  // tell kUpdateUnreachable; the program keeps running
};

// What the check does with the service's answer for "gonggao3" (empty when the service
// could not be reached or had no answer) and the program's own tag.
UpdateAction CheckForUpdate(std::string_view latestTag, std::string_view ownTag = ProgramVersionTag());

enum class DownloadAction {
    OpenAddressAndQuit,  // open the address in the browser, then end the program
    ReportUnreachable    // tell kUpdateUnreachable; the program keeps running
};

// What Yes does with the service's answer for "gonggao4".
DownloadAction DownloadAfterYes(std::string_view downloadAddress);

}  // namespace qiming::remote
