#include "remote/update_check.h"

namespace qiming::remote {

std::string_view ProgramVersionTag(std::string_view versionText) {
    constexpr std::size_t kTagLength = 3;
    return versionText.size() <= kTagLength ? versionText : versionText.substr(versionText.size() - kTagLength);
}

UpdateAction CheckForUpdate(std::string_view latestTag, std::string_view ownTag) {
    if (latestTag.empty())
        return UpdateAction::ReportUnreachable;
    return latestTag == ownTag ? UpdateAction::Nothing : UpdateAction::AskToUpdate;
}

DownloadAction DownloadAfterYes(std::string_view downloadAddress) {
    return downloadAddress.empty() ? DownloadAction::ReportUnreachable : DownloadAction::OpenAddressAndQuit;
}

}  // namespace qiming::remote
