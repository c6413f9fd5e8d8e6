// Turns the readable tables and texts under content/ into the resources that the game loads. The build runs it.
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "foundation/util/Cipher.h"

using namespace engine;

namespace {

// Run throws this text when the arguments fit neither form, and main prints it like any other
// error.
constexpr const char* kUsage =
    "usage: zarn-packer table OUTPUT TABLE CONFIGURATION\n"
    "       zarn-packer translation OUTPUT LANGUAGE TEXTS...";

// A file that cannot be read throws with its path in the message. The parse runs inside Within,
// which is given the same path.
Json ReadJson(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw ContentError("cannot read " + path);
    return Within(path, [&] { return Json::Parse(*text); });
}

void Write(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    if (!Files::Replace(path, bytes)) throw ContentError("cannot write " + path);
    // Adds read access for group and others and leaves the other permission bits as they are. A
    // failure here throws too and so ends the run.
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

// Gives every record the table's "defaults" that it does not set itself.
Json WithDefaultsApplied(Json table) {
    // Copied before the erase, because the records below are filled from it. The packed table
    // itself no longer carries the defaults.
    const Json defaults = table["defaults"];
    table.Erase("defaults");
    for (Json& sheet : table.Edit("sheets").EditItems()) {
        for (Json& record : sheet.Edit("list").EditItems()) {
            for (const Json::Member& member : defaults.Members()) {
                // With a default hp of 3, a record without hp gets 3, while a record that sets hp
                // to 5 keeps its 5.
                if (!record.Has(member.first)) record.Edit(member.first) = member.second;
            }
        }
    }
    return table;
}

// The defaults are filled in before the table is dumped and encrypted, so the packed records are
// complete. The key comes from the configuration's "tableKey".
std::string PackTable(const std::string& path, const std::string& configurationPath) {
    const Json source = ReadJson(path);
    const Json table = Within(path, [&] { return WithDefaultsApplied(source); });
    return Util::Encrypt(table.Dump(), ReadJson(configurationPath)["tableKey"].AsString());
}

// A translation file spells a line break as a backslash and an n.
std::string SpellLineBreaks(const std::string& text) {
    std::string spelled;
    // A line break of one character becomes two, so a text of "a", a break and "b" grows from
    // three characters to four. All other characters are copied unchanged.
    for (const char letter : text) spelled += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return spelled;
}

// The achievements' titles and descriptions are written once, in their table.
Json AchievementTexts(const Json& table) {
    Json texts;
    for (const Json& sheet : table["sheets"].Items()) {
        for (const Json& record : sheet["list"].Items()) {
            for (const auto& [suffix, column] : {std::pair{"Title", "title"}, {"Description", "description"}}) {
                // The record with ID 7 yields Achievement7_Title and Achievement7_Description.
                // Each takes its eng, kor and ger texts from the columns title_EN, title_KR and
                // title_GER, or the same three for the description.
                Json& text = texts.Edit(fmt::format("Achievement{}_{}", record["ID"].AsInt(), suffix));
                text.Edit("eng") = record[fmt::format("{}_EN", column)];
                text.Edit("kor") = record[fmt::format("{}_KR", column)];
                text.Edit("ger") = record[fmt::format("{}_GER", column)];
            }
        }
    }
    return texts;
}

// Gathers one language from all the files, in the order of the arguments. The order matters when a
// key occurs twice, because the first file to name it wins.
std::string PackTranslation(const std::string& language, std::span<const std::string> paths) {
    Json translation;
    std::vector<Json>& items = translation.Edit("items").EditItems();
    std::map<std::string, std::string> fileOfKey;
    for (const std::string& path : paths) {
        const Json file = ReadJson(path);
        // A file with "sheets" is a table, whose texts must first be gathered from its columns.
        // Any other file is already laid out by key and then by language.
        const Json texts = file.Has("sheets") ? AchievementTexts(file) : file;
        for (const Json::Member& text : texts.Members()) {
            // emplace leaves an existing entry alone, so fileOfKey still names the first file for
            // the warning. The later text is skipped and the run goes on.
            if (!fileOfKey.emplace(text.first, path).second) {
                fmt::print(stderr, "warning: {}: {} is already in {}\n", path, text.first, fileOfKey[text.first]);
                continue;
            }
            // This reference holds only until the next emplace_back, which may move the items, so
            // both members are set at once.
            Json& item = items.emplace_back();
            item.Edit("key") = text.first;
            item.Edit("value") = Within(fmt::format("{}: {}: {}", path, text.first, language),
                                        [&] { return SpellLineBreaks(text.second[language].AsString()); });
        }
    }
    return translation.Dump(1);
}

// The size is tested first, so arguments[0] is never read from an empty list. A translation needs
// three arguments or more; with exactly three the list of texts is empty.
void Run(std::span<const std::string> arguments) {
    if (arguments.size() == 4 && arguments[0] == "table") {
        // The whole result is built before Write is called, so an error while packing leaves the
        // old output untouched.
        Write(arguments[1], PackTable(arguments[2], arguments[3]));
    } else if (arguments.size() >= 3 && arguments[0] == "translation") {
        Write(arguments[1], PackTranslation(arguments[2], arguments.subspan(3)));
    } else {
        throw std::invalid_argument(kUsage);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's own name. The temporary vector lives until Run returns, which keeps
        // the spans into it valid.
        Run(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // The non-zero exit code tells the calling build that the step failed.
        return 1;
    }
}
