/*
 * Checks that a media folder exists and has the subfolders missingMediaFolders expects, returning
 * a Finnish sentence that names what is wrong, or an empty string when nothing is.
 */
#include "startup/media_folder_check.h"

#include <system_error>
#include <vector>

#include "platform/files/data_folder.h"

namespace kol {
namespace {

// "a", "a ja b", "a, b ja c".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A comma comes before each name but the last, and " ja " before the last: {"a", "b", "c"}
        // gives "a, b ja c".
        if (i > 0) text += i + 1 == names.size() ? " ja " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

std::string mediaFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload, a folder that cannot be checked counts as absent instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error)) return "kansiota " + folder.string() + " ei ole";
    const std::vector<std::string> missing = missingMediaFolders(folder);
    if (missing.empty()) return {};
    return "kansiossa " + folder.string() + " ei ole pelin kuvia ja ääniä: siitä " +
           (missing.size() == 1 ? "puuttuu kansio " : "puuttuvat kansiot ") + listed(missing);
}

}  // namespace kol
