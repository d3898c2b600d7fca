// The resource module's tables as the program reads them: every view kind and bar has its
// resources, menus are well formed, and what a menu and a tool bar say about one command agrees.
#include "platform/resources/resource_module.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/resource_tables.h"
#include "platform/resources/command_ids.h"

namespace galv {
namespace {

const auto& kFrameKinds = kFrameResourceIds;
const auto& kBars = kBarToolbarIds;

// The commands of a menu with their item kind; fails the test on a malformed menu.
std::map<unsigned, unsigned> MenuCommands(unsigned id) {
  std::map<unsigned, unsigned> commands;
  int depth = 0;
  bool popupEmpty = false;
  for (const GalvResMenuItem& item : LoadResMenu(id)) {
    switch (item.kind) {
      case GALVRES_MENU_POPUP:
        EXPECT_NE(item.text, nullptr) << "menu " << id;
        ++depth;
        popupEmpty = true;
        break;
      case GALVRES_MENU_END:
        EXPECT_FALSE(popupEmpty) << "menu " << id << " has an empty popup";
        --depth;
        EXPECT_GE(depth, 0) << "menu " << id << " closes a popup it never opened";
        popupEmpty = false;
        break;
      case GALVRES_MENU_ITEM:
      case GALVRES_MENU_CHECK:
        EXPECT_GT(depth, 0) << "menu " << id << ": command " << item.command << " outside a popup";
        EXPECT_TRUE(item.text && *item.text) << "menu " << id << ": command " << item.command;
        // One command once per menu bar: the frame enables and checks an item by its command.
        EXPECT_TRUE(commands.emplace(item.command, item.kind).second)
            << "menu " << id << " holds command " << item.command << " twice";
        popupEmpty = false;
        break;
      case GALVRES_MENU_RECENT_FILES:
        EXPECT_GT(depth, 0);
        popupEmpty = false;
        break;
      case GALVRES_MENU_SEPARATOR: break;
      default: ADD_FAILURE() << "menu " << id << " has an item of kind " << item.kind;
    }
  }
  EXPECT_EQ(depth, 0) << "menu " << id << " leaves a popup open";
  return commands;
}

TEST(ResourceModule, EveryIdHasOneOwner) { EXPECT_EQ(GalvResDuplicateCount(), 0u); }

TEST(ResourceModule, EveryViewKindHasAWellFormedMenuAToolBarAndKeys) {
  for (unsigned kind : kFrameKinds) {
    SCOPED_TRACE(kind);
    const auto commands = MenuCommands(kind);
    EXPECT_TRUE(commands.count(ID_APP_EXIT)) << "every frame can end the program";
    EXPECT_TRUE(commands.count(ID_FILE_OPEN));
    EXPECT_FALSE(LoadResToolbar(kind).empty());
    EXPECT_FALSE(LoadResAccelerators(kind).empty());
  }
  for (unsigned bar : kBars) EXPECT_FALSE(LoadResToolbar(bar).empty()) << bar;
  for (unsigned layout : {IDD_ABOUTBOX, IDD_SCHEMATIC_RESULTBAR, IDD_VISUAL_RESULTBAR})
    EXPECT_NE(LoadResLayout(layout), nullptr) << layout;
}

TEST(ResourceModule, EveryButtonHasASixteenPixelImageAndATip) {
  std::set<unsigned> bars(std::begin(kFrameKinds), std::end(kFrameKinds));
  bars.insert(std::begin(kBars), std::end(kBars));
  for (unsigned bar : bars) {
    for (const GalvResButton& button : LoadResToolbar(bar)) {
      if (button.command == 0) continue;
      SCOPED_TRACE(testing::Message() << "bar " << bar << ", command " << button.command);
      const char* const* xpm = LoadResBitmap(button.command);
      ASSERT_NE(xpm, nullptr);
      EXPECT_EQ(std::string(xpm[0]).rfind("16 16 ", 0), 0u) << xpm[0];
      const std::string prompt = LoadResString(button.command);
      const auto feed = prompt.find('\n');
      ASSERT_NE(feed, std::string::npos) << "no tool tip after the prompt";
      EXPECT_GT(feed, 0u);
      EXPECT_LT(feed + 1, prompt.size());
    }
  }
}

// A check mark or a pressed button lands only on an item made to carry one: a command is a
// check command in every menu and tool bar that holds it, or in none.
TEST(ResourceModule, ACommandIsCheckableEverywhereOrNowhere) {
  std::map<unsigned, std::pair<bool, unsigned>> kindOf;  // command -> (check, where first seen)
  auto note = [&](unsigned command, bool check, unsigned where) {
    auto [it, added] = kindOf.emplace(command, std::make_pair(check, where));
    EXPECT_TRUE(added || it->second.first == check)
        << "command " << command << " is " << (check ? "" : "not ") << "checkable in " << where
        << " but " << (it->second.first ? "" : "not ") << "in " << it->second.second;
  };
  for (unsigned kind : kFrameKinds)
    for (auto [command, itemKind] : MenuCommands(kind))
      note(command, itemKind == GALVRES_MENU_CHECK, kind);
  std::set<unsigned> bars(std::begin(kFrameKinds), std::end(kFrameKinds));
  bars.insert(std::begin(kBars), std::end(kBars));
  for (unsigned bar : bars)
    for (const GalvResButton& button : LoadResToolbar(bar))
      if (button.command != 0) note(button.command, button.kind == GALVRES_BUTTON_CHECK, bar);
}

// A key shows beside its menu item, so each key's command is in the menu of the same id.
TEST(ResourceModule, EveryKeyCommandIsInTheMenuOfItsTable) {
  for (unsigned kind : kFrameKinds) {
    const auto commands = MenuCommands(kind);
    std::set<std::string> keys;
    for (const GalvResAccelerator& key : LoadResAccelerators(kind)) {
      EXPECT_TRUE(commands.count(key.command)) << "table " << kind << ", " << key.keys;
      EXPECT_TRUE(keys.insert(key.keys).second)
          << "table " << kind << " gives " << key.keys << " twice";
    }
  }
}

// The access key of a menu text: the letter after a single "&" ("&&" is an ampersand), in lower
// case; 0 when the text has none.
char AccessKey(const char* text) {
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c != '&') continue;
    if (c[1] == '&') {
      ++c;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
  }
  return 0;
}

// Menu texts without the access-key marks, to name them in a failure.
std::string Plain(const char* text) {
  std::string plain;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c)
    if (*c != '&' || c[1] == '&') plain += *c == '&' ? *++c : *c;
  return plain;
}

// The access-key clashes of every level of a menu (the bar, each popup and submenu), each as
// "where: key 'x' of "A" and "B"".
std::vector<std::string> AccessKeyClashes(unsigned id) {
  struct Level {
    std::string name;
    std::map<char, std::string> keys;
  };
  std::vector<std::string> clashes;
  std::vector<Level> open{{"menu " + std::to_string(id) + " bar", {}}};
  auto note = [&](const char* text) {
    const char key = AccessKey(text);
    if (key == 0) return;
    Level& level = open.back();
    auto [it, added] = level.keys.emplace(key, Plain(text));
    if (!added)
      clashes.push_back(level.name + ": key '" + key + "' of \"" + it->second + "\" and \"" +
                        Plain(text) + "\"");
  };
  for (const GalvResMenuItem& item : LoadResMenu(id)) {
    switch (item.kind) {
      case GALVRES_MENU_POPUP:
        note(item.text);
        open.push_back({open.back().name + " > " + Plain(item.text), {}});
        break;
      case GALVRES_MENU_END:
        if (open.size() > 1) open.pop_back();
        break;
      case GALVRES_MENU_ITEM:
      case GALVRES_MENU_CHECK:
      case GALVRES_MENU_RECENT_FILES: note(item.text); break;
      default: break;
    }
  }
  return clashes;
}

std::vector<unsigned> MenuIds() {
  std::vector<unsigned> ids(GalvResMenuIds(nullptr, 0));
  GalvResMenuIds(ids.data(), static_cast<unsigned>(ids.size()));
  return ids;
}

// Pressing a letter in an open menu chooses the item of that letter: two items of one letter
// used to make Mode > S choose another mode than Select (and Alt+M opened Mode or Model).
TEST(ResourceModule, EveryMenuLevelHasDistinctAccessKeys) {
  const std::vector<unsigned> ids = MenuIds();
  ASSERT_GE(ids.size(), std::size(kFrameKinds) + 3) << "the frames' menus and the pop-up menus";
  for (unsigned id : ids)
    for (const std::string& clash : AccessKeyClashes(id)) ADD_FAILURE() << clash;
}

TEST(ResourceModule, AccessKeysAreReadAsTheMenusShowThem) {
  EXPECT_EQ(AccessKey("&Mode"), 'm');
  EXPECT_EQ(AccessKey("Mo&del"), 'd');
  EXPECT_EQ(AccessKey("Save && &Close"), 'c');
  EXPECT_EQ(AccessKey("No key"), 0);
  EXPECT_EQ(Plain("Save && &Close"), "Save & Close");
}

// The text a menu shows for a command (without its access-key mark), empty when the menu has
// none.
std::string ShownText(unsigned menu, unsigned command) {
  for (const GalvResMenuItem& item : LoadResMenu(menu))
    if (item.command == command && item.text != nullptr) return Plain(item.text);
  return std::string();
}

// The texts the table views' menus show for their commands, as the views' command tables name
// them. Four read otherwise: "Zoom 100%", "Fan or Fixed Quantity...", "Print..." in Fan Input and
// "Add Template".
TEST(ResourceModule, TheTableViewsCommandsReadAsTheirCommandTablesName) {
  // The grid's own commands, in every table's View menu and the fan-curve file's.
  const unsigned tables[] = {IDR_BRANCHINPUT, IDR_BRANCHTEMPLATE, IDR_JUNCTIONS,
                             IDR_FANINPUT,    IDR_FIXEDQ,         IDR_BRANCHRESULTS,
                             IDR_FANRESULTS,  IDR_CONTAMINANTS,   IDR_SORVACONTAMINANTS};
  for (unsigned table : tables) {
    SCOPED_TRACE(table);
    EXPECT_EQ(ShownText(table, ID_COLUMNS), "Columns...");
    EXPECT_EQ(ShownText(table, ID_ZOOM_IN), "Zoom In");
    EXPECT_EQ(ShownText(table, ID_ZOOM_OUT), "Zoom Out");
    EXPECT_EQ(ShownText(table, ID_ZOOM_100), "Zoom 100");
    EXPECT_EQ(ShownText(table, ID_FREEZE_COLUMNS), "Freeze Columns");
    EXPECT_EQ(ShownText(table, ID_UNFREEZE_COLUMNS), "Unfreeze Columns");
    EXPECT_EQ(ShownText(table, ID_FILE_PAGE_SETUP), "Page Setup...");
  }
  EXPECT_EQ(ShownText(IDR_FANFILETYPE, ID_ZOOM_100), "Zoom 100");
  const struct {
    unsigned menu;
    unsigned command;
    const char* text;
  } cases[] = {
      {IDR_BRANCHINPUT, ID_FAN_OR_FIXEDQ, "Fan or Fixed Q"},
      {IDR_BRANCHINPUT, ID_EXECUTE_SIMULATION, "Execute Simulation"},
      {IDR_BRANCHINPUT, ID_BRANCH_CODES, "Branch Codes..."},
      {IDR_BRANCHINPUT, ID_ADD_BRANCH, "Add Branch"},
      {IDR_BRANCHINPUT, ID_INSERT_BRANCHES, "Insert Branches"},
      {IDR_BRANCHINPUT, ID_DELETE_BRANCHES, "Delete Branches"},
      {IDR_BRANCHINPUT, ID_GROUPS, "Groups..."},
      {IDR_BRANCHINPUT, ID_SELECT_KFACTOR, "Select K Factor..."},
      {IDR_BRANCHINPUT, ID_SELECT_RPERL, "Select R per L..."},
      {IDR_BRANCHINPUT, ID_UNIT_CONVERSION, "Unit Conversion"},
      {IDR_BRANCHINPUT, ID_FILE_CLOSE, "Close"},
      {IDR_BRANCHINPUT, ID_EDIT_COPY, "Copy"},
      {IDR_BRANCHINPUT, ID_EDIT_FIND, "Find..."},
      {IDR_BRANCHINPUT, ID_EDIT_PASTE, "Paste"},
      {IDR_BRANCHINPUT, ID_EDIT_REPLACE, "Replace..."},
      {IDR_BRANCHTEMPLATE, ID_ADD_TEMPLATE, "Add Branch"},
      {IDR_BRANCHTEMPLATE, ID_DELETE_TEMPLATES, "Delete Templates"},
      {IDR_BRANCHRESULTS, ID_FAN_OR_FIXEDQ, "Fan or Fixed Q"},
      {IDR_JUNCTIONS, ID_GROUPS, "Groups..."},
      {IDR_FANINPUT, ID_FILE_PRINT, "Print Active View..."},
      {IDR_FANINPUT, ID_FILE_PRINT_PREVIEW, "Print Preview"},
      {IDR_MODELTYPE, ID_COMMENTS, "Comments..."},
      {IDR_MODELTYPE, ID_EXECUTE_SIMULATION, "Execute Simulation"},
      {IDR_MODELTYPE, ID_FILE_PAGE_SETUP, "Page Setup..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownText(c.menu, c.command), c.text) << "menu " << c.menu << ", " << c.command;
}

TEST(ResourceModule, AnUnknownIdAnswersNothing) {
  EXPECT_TRUE(LoadResMenu(99999).empty());
  EXPECT_TRUE(LoadResToolbar(99999).empty());
  EXPECT_TRUE(LoadResAccelerators(99999).empty());
  EXPECT_EQ(LoadResBitmap(99999), nullptr);
  EXPECT_EQ(LoadResLayout(99999), nullptr);
  EXPECT_EQ(LoadResString(99999), "");
}

}  // namespace
}  // namespace galv
