/*
 * Tests the search of a user's list of places for one name, both on text fed in pieces and on a
 * file given by its path. The helper Search calls AddText, Finish and Found in that order and
 * gathers the place, the error text and the notes in one Searched value. The tests hold the search
 * to two answers for a bad line: a note when another name is asked for, an error when its own is.
 * For files, a missing list gives no result, while one that is there but unreadable throws.
 */
#include "almanac/place/places_file.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/place/place_options.h"
#include "testing/temporary_folder.h"

namespace {

// A search of the list's text for one exact name, in pieces of `piece` bytes; the notes it made.
struct Searched {
  // Empty both when no line matched and when Found threw; Error is filled only in the second case.
  std::optional<tavrel::ListedPlace> Place;
  std::string Error;
  std::vector<std::string> Notes;
};

// The predicate is handed the name taken from a line, not the whole line: "Cabin" is found
// although coordinates follow it. `piece` must be above zero, or the loop over the text would not
// advance.
Searched Search(const std::string& text, const std::string& name, std::size_t piece = 65536) {
  Searched searched;
  // Both lambdas hold references, which stay valid because the search is a local of this function.
  tavrel::PlacesListSearch search(
      "places.txt", [&name](std::string_view line) { return line == name; },
      [&searched](const std::string& note) { searched.Notes.push_back(note); });
  for (std::size_t at = 0; at < text.size(); at += piece)
    search.AddText(std::string_view(text).substr(at, piece));
  // A last line without a line end is known to be complete only when the text is, so Finish has to
  // come before Found.
  search.Finish();
  // Only Found may report a bad line by throwing: a PlaceError from AddText or Finish would escape
  // and fail the test.
  try {
    searched.Place = search.Found();
  } catch (const tavrel::PlaceError& error) {
    searched.Error = error.what();
  }
  return searched;
}

// One place for each way of writing a line: commas, tabs with a CRLF end, hemisphere letters amid
// stray blanks, and plain spaces, where the last three words are the coordinates and zone and
// those before them the name. The last line has no line end.
const std::string kList =
    "# my places\n"
    "\n"
    "Zürich Hütte, 47.3769, 8.5417, Europe/Zurich\n"
    "Cabin\t60:10N\t24:56E\t+02:00\r\n"
    "  Sydney Harbour ,33.8568S, 151.2153E ,Australia/Sydney\n"
    "Port of Spain   10.65 -61.5167  America/Port_of_Spain";

TEST(PlacesListSearch, FindsEachPlaceInTheFormsTheOptionsTake) {
  struct Row {
    const char* name;
    double latitude, longitude;
    const char* zone;
  };
  // 60:10N is 60 + 10/60 degrees, and the S of 33.8568S turns the latitude negative.
  const Row rows[] = {
      {"Zürich Hütte", 47.3769, 8.5417, "Europe/Zurich"},
      {"Cabin", 60 + 10 / 60.0, 24 + 56 / 60.0, "+02:00"},
      {"Sydney Harbour", -33.8568, 151.2153, "Australia/Sydney"},
      {"Port of Spain", 10.65, -61.5167, "America/Port_of_Spain"},
  };
  for (const Row& row : rows) {
    // Pieces of one byte split even the two bytes of ü and the CRLF pair; 65536 takes the whole
    // list at once.
    for (const std::size_t piece : {1u, 7u, 65536u}) {
      SCOPED_TRACE(std::string(row.name) + ", in pieces of " + std::to_string(piece));
      const Searched searched = Search(kList, row.name, piece);
      ASSERT_TRUE(searched.Place.has_value()) << searched.Error;
      EXPECT_EQ(searched.Place->Name, row.name);
      EXPECT_DOUBLE_EQ(searched.Place->LatitudeDeg, row.latitude);
      EXPECT_DOUBLE_EQ(searched.Place->LongitudeDeg, row.longitude);
      EXPECT_EQ(searched.Place->Zone, row.zone);
      // The comment and the blank line at the top are passed over without a note.
      EXPECT_TRUE(searched.Notes.empty());
    }
  }
  EXPECT_FALSE(Search(kList, "Atlantis").Place.has_value());
}

TEST(PlacesListSearch, ABadLineIsANoteUnlessItsNameIsAsked) {
  struct Row {
    const char* name;
    const char* line;
    const char* message;
    bool named;  // the line has a name to ask for: Hut
  };
  // The first two rows lack a field, yet asking for Hut must report them, so the search has to
  // offer that name to the predicate even for a line too short.
  const Row rows[] = {
      {"too few fields", "Hut, 47, 8", "places.txt:2: the place \"Hut, 47, 8\" needs a name", true},
      {"too few words without commas", "Hut 47 8", "the place \"Hut 47 8\" needs a name", true},
      {"no name", ", 47, 8, UTC", "places.txt:2: the place \", 47, 8, UTC\" has no name", false},
      {"latitude out of range", "Hut, 91, 8, UTC", "latitude \"91\" is not degrees from -90 to 90", true},
      {"longitude not an angle", "Hut, 47, east, UTC", "longitude \"east\" is not degrees", true},
      {"an unknown zone, looked up when asked", "Hut, 47, 8, Mars/Olympus",
       "zone \"Mars/Olympus\" is neither", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string list = std::string("Good, 1, 2, UTC\n") + row.line + "\nLast, 3, 4, UTC\n";
    // Good stands before the bad line and Last after it. The note is due for both, so the search
    // must read on after its match.
    for (const char* good : {"Good", "Last"}) {
      const Searched searched = Search(list, good);
      EXPECT_TRUE(searched.Place.has_value()) << good << ": " << searched.Error;
      const bool zoneUnchecked = std::string(row.line).find("Mars") != std::string::npos;
      if (zoneUnchecked) {
        EXPECT_TRUE(searched.Notes.empty()) << "a zone is looked up only on the line asked for";
      } else {
        ASSERT_EQ(searched.Notes.size(), 1u);
        EXPECT_NE(searched.Notes[0].find(row.message), std::string::npos) << searched.Notes[0];
        // Some rows give only a part of the message, so the file and line number are looked for
        // separately.
        EXPECT_NE(searched.Notes[0].find("places.txt:2: "), std::string::npos) << searched.Notes[0];
      }
    }
    const Searched asked = Search(list, "Hut");
    EXPECT_FALSE(asked.Place.has_value());
    // For the line without a name, a search for Hut finds nothing, and there is no error text to
    // compare.
    if (row.named) {
      EXPECT_NE(asked.Error.find(row.message), std::string::npos) << asked.Error;
      EXPECT_NE(asked.Error.find("places.txt:2: "), std::string::npos) << asked.Error;
    }
  }
}

TEST(PlacesListSearch, ReadsTheListAsItsUsersWriteIt) {
  struct Row {
    const char* name;
    // A string, not a pointer, since one row is joined at run time and a pointer into that
    // temporary would dangle.
    std::string list;
    const char* asked;
    double latitude;   // of the place found
    const char* note;  // a part of the one note; null for none
  };
  // 16 characters and 5000 blanks make 5016 bytes, past the limit of 4096, so trailing blanks
  // count toward it.
  const std::string longLine = "Long, 1, 2, UTC " + std::string(5000, ' ') + "\n";
  // In the first row the escape \xBF ends at the H, which is no hexadecimal digit; a name starting
  // with a letter from A to F would be drawn into it.
  const Row rows[] = {
      {"a byte order mark before the first line is skipped", "\xEF\xBB\xBFHut, 46.55, 7.97, UTC\n", "Hut",
       46.55, nullptr},
      {"a duplicate: the first wins, the later line is named",
       "Hut, 1, 2, UTC\nOther, 3, 4, UTC\nHut, 5, 6, UTC\n", "Hut", 1,
       "places.txt:3: the place \"Hut\" is listed before, at line 1, which is the one used"},
      {"a line past 4096 bytes is refused, the next one read", longLine + "Hut, 7, 8, UTC\n", "Hut", 7,
       "places.txt:1: the line is longer than 4096 bytes"},
      {"a last line without a line end is read", "Other, 3, 4, UTC\nHut, 9, 10, UTC", "Hut", 9, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // In pieces of 100 bytes the long line spans 51 calls of AddText, so its length must be
    // counted across them.
    const Searched searched = Search(row.list, row.asked, 100);
    ASSERT_TRUE(searched.Place.has_value()) << searched.Error;
    EXPECT_DOUBLE_EQ(searched.Place->LatitudeDeg, row.latitude);
    if (row.note) {
      ASSERT_EQ(searched.Notes.size(), 1u);
      EXPECT_NE(searched.Notes[0].find(row.note), std::string::npos) << searched.Notes[0];
      EXPECT_LT(searched.Notes[0].size(), 400u) << "a note quotes no more than a sane length";
    } else {
      EXPECT_TRUE(searched.Notes.empty());
    }
  }
}

TEST(PlacesListSearch, ManyBadLinesAreNamedTwentyThenCounted) {
  std::string list;
  for (int k = 0; k < 1000; ++k) list += "Bad " + std::to_string(k) + ", 95, 0, UTC\n";
  const Searched searched = Search(list + "Hut, 1, 2, UTC\n", "Hut");
  ASSERT_TRUE(searched.Place.has_value()) << searched.Error;
  ASSERT_EQ(searched.Notes.size(), 21u);
  EXPECT_NE(searched.Notes[19].find("places.txt:20: "), std::string::npos) << searched.Notes[19];
  EXPECT_EQ(searched.Notes[20], "places.txt: 980 more lines are not used either");
}

TEST(FindInPlacesFile, AListThatIsThereButCannotBeReadIsAnError) {
  TemporaryFolder folder;
  // Matches no name, so the outcome depends on the file alone.
  const auto never = [](std::string_view) { return false; };
  const auto noNotes = [](const std::string&) {};
  EXPECT_FALSE(tavrel::FindInPlacesFile(folder / "missing.txt", never, noNotes).has_value());
  struct Row {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    const char* reason;
  };
  // Opening a FIFO to read normally blocks until a writer comes, and /dev/zero has no end, so the
  // call must refuse these by their kind. The link is judged by what it points to.
  const Row rows[] = {
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       "Is a directory"},
      {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "FIFO"},
      {"a link to a device",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
       "character device"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row's name is also the file's name, so it must be unique and hold no slash.
    const std::filesystem::path file = folder / row.name;
    row.make(file);
    try {
      tavrel::FindInPlacesFile(file, never, noNotes);
      ADD_FAILURE() << "read without a word";
    } catch (const tavrel::PlaceError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cannot read \"" + file.string() + "\": "), std::string::npos) << message;
      EXPECT_NE(message.find(row.reason), std::string::npos) << message;
    }
  }
}

}  // namespace
