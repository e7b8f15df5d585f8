// The help picture index and the commands of the help picture manager: browse, add, delete,
// change, insert and print the pictures of the help folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;
struct Settings;

inline constexpr std::size_t kPictureNameLimit = 8;
inline constexpr std::size_t kPictureDescriptionLimit = 50;
inline constexpr std::size_t kPictureIndexLimit = 130;

// Help numbers of the manager: its list, then one per step of its commands.
inline constexpr int kPictureManagerHelpNumber = 2300;
inline constexpr int kPictureAddFileHelpNumber = 2310;
inline constexpr int kPictureInformationHelpNumber = 2315;
inline constexpr int kPictureDeleteHelpNumber = 2320;
inline constexpr int kPictureDeleteConfirmHelpNumber = 2325;
inline constexpr int kPictureChangeHelpNumber = 2330;
inline constexpr int kPictureChangeNameHelpNumber = 2335;
inline constexpr int kPictureInsertHelpNumber = 2340;
inline constexpr int kPicturePrintHelpNumber = 2350;
inline constexpr int kPicturePortHelpNumber = 2360;
inline constexpr int kPictureSequenceHelpNumber = 2370;

struct HelpPictureEntry {
    std::string name;         // picture file without ".plt", at most 8 characters
    std::string description;  // at most 50 characters
    bool operator==(const HelpPictureEntry&) const = default;
};

// The index file of the help folder ("zel13.dbh"), letter case ignored.
std::string PictureIndexPath(const Settings& settings);

// Reads index lines ("name","description"); at most 130 pictures. Nothing when a field does
// not begin with a double quote.
std::optional<std::vector<HelpPictureEntry>> ParsePictureIndex(const std::string& content);
// One index line, its fields cut to their widths.
std::string PictureIndexLine(const HelpPictureEntry& entry);

enum class PictureIndexRead { Ok, Missing, Damaged };
// Reads the index of the help folder into `entries`; a damaged one reports "DBH file error".
PictureIndexRead ReadPictureIndex(AppContext& ctx, std::vector<HelpPictureEntry>& entries);
// Replaces the index with `entries` (the old one survives a failed write).
bool WritePictureIndex(AppContext& ctx, const std::vector<HelpPictureEntry>& entries);

// The manager's list: one line per picture (the name filled to 8, ": ", the description),
// then the command entries.
std::vector<std::string> PictureManagerLines(const std::vector<HelpPictureEntry>& entries);
// The command entries in the list, in their order after the pictures.
enum class PictureListCommand { Add, Delete, Change, Insert, Print };
inline constexpr int kPictureListCommands = 5;

// Opens the manager (Help -> Hilfebild): reads the index; without one a .plt file chosen in
// the help folder is shown first.
void HelpPictureManager(AppContext& ctx);

// Draws the picture of an index entry into the help picture (0-based index).
bool ShowIndexPicture(AppContext& ctx, std::size_t index);

// The manager's commands on AppContext::help.Index; `selected` is the picture line the user
// chose (0-based) or nothing, and then the command asks which one. Each writes the index and
// returns true when it changed it (print: when it printed).
bool AddHelpPicture(AppContext& ctx);
bool DeleteHelpPicture(AppContext& ctx, std::optional<std::size_t> selected);
bool ChangeHelpPicture(AppContext& ctx, std::optional<std::size_t> selected);
bool InsertHelpPicture(AppContext& ctx);
bool PrintHelpPicture(AppContext& ctx, std::optional<std::size_t> selected);

}  // namespace doza
