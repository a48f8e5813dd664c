/*
 * Maps a thing's type number to its sprite: a name prefix and a frame letter. The type is simply
 * the row's position in a table that is built on first use and not changed afterwards. ThingSprite
 * returns the row itself, and ThingSpriteName joins its parts into a full sprite name.
 */
#include "ThingSprites.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The names of the table, built once from its runs of numbered prefixes.
class SpriteTable {
public:
    // The order of the calls is the numbering: the first Add makes type 0, the four after it types
    // 1 to 4, and PA01 to PA06 types 5 to 10. Inserting or removing a name shifts every later
    // type, so new names belong at the end.
    SpriteTable() {
        Add("----", '-');
        for (int i = 0; i < 4; ++i)
            Add("-LAY", '+');
        Run("PA0", 1, 6, 1);
        // The dashed rows hold a place without a sprite, which keeps the numbers after them in
        // step. This one is type 11, so PB01 is type 12.
        Add("----", '-');
        Run("PB0", 1, 2, 1);
        Add("----", '-');
        Run("PB0", 3, 9, 1);
        for (const char* p : {"PC01", "PD01", "PE01", "PF01", "PG01", "PH01", "PI01", "PJ01",
                              "PK01", "PL01", "PM01", "PN01", "PO01", "PP01", "PQ01", "PR01",
                              "PS01", "PT01", "PT02", "PU01", "PU02", "PV01", "PV02", "PW01",
                              "PW02", "PX01", "PX02", "PY01", "PY02", "PZ01", "PZ02"})
            Add(p);
        Run("RA", 1, 21, 2);
        Run("SA0", 1, 2, 1);
        Run("SB0", 1, 5, 1);
        for (const char* p : {"SC01", "SD01", "SE01", "SF01", "SG01", "SH01"})
            Add(p);
        Run("TA0", 1, 4, 1);
        for (const char* p : {"TB01", "TB02", "TC01", "TC02", "TD01", "TD02", "TE01", "TE02",
                              "TF01", "TF02", "TG01", "TH01", "TI01", "TJ01", "TK01", "TL01",
                              "TM01", "TM02", "TN01", "TN02", "TO01", "TP01", "TP02", "TQ01",
                              "TQ02", "TR01", "TR02", "TS01", "TS02", "TT01", "TU01", "TU02"})
            Add(p);
        Run("TV0", 1, 3, 1);
        for (const char* p : {"TW01", "TX01", "TX02", "TY01", "TY02", "TZ01"})
            Add(p);
        // These use frame S instead of the default A, so the first gives the name ALWA0S0.
        for (const char* p : {"ALWA0", "ALXA0", "ALXB0", "ALXB1"})
            Add(p, 'S');
        Run("TR0", 3, 7, 1);
        Run("CROP0", 1, 3, 1);
        for (const char* p :
             {"10811", "10814", "10815",  "10816",  "10819", "10821",  "10822", "10823",
              "10827", "10829", "10830",  "10831",  "10833", "10835",  "10839", "10844",
              "10847", "10849", "10850",  "10851",  "10853", "BT001",  "BT002", "BT003",
              "BW001", "BW002", "COL001", "COL002", "FF01",  "FF010",  "FF011", "FF012",
              "FF02",  "FF03",  "FF04",   "FF05",   "GW019", "GW019B", "GW019C"})
            Add(p);
        Run("OVR", 1, 7, 3);
        Add("OVR08");
        Run("RS", 1, 5, 3);
        for (const char* p : {"SD003", "SD004", "SPTRE2", "STAFF1", "STREE1", "UNDR04", "UNDR05",
                              "UNDR06", "UNDR10", "UNDR11", "BLANK"})
            Add(p);
        Run("DD", 1, 212, 3);
        for (const char* p : {"10812", "10813", "10824", "10825", "10834", "10848"})
            Add(p);
        Run("DD", 213, 218, 3);
        Run("BSIGN", 1, 4, 1);
        for (const char* p :
             {"BRL01", "BRL02", "CROP04", "MEL001", "MEL01A", "MEL01B", "LTHS01", "WHL01"})
            Add(p);
        Run("CITY", 1, 41, 2);
        Run("DD", 219, 222, 3);
        // The pointers are taken only after the last Add. While mNames grows its strings move, and
        // a short string may keep its characters inside itself, so an earlier c_str() could be
        // left dangling.
        for (size_t i = 0; i < mRows.size(); ++i)
            mRows[i] = {mNames[i].c_str(), mFrames[i]};
    }

    const std::vector<ThingSpriteRow>& Rows() const { return mRows; }

private:
    void Add(const std::string& prefix, char frame = 'A') {
        mNames.push_back(prefix);
        mFrames.push_back(frame);
        // An empty row keeps the three vectors the same length; the constructor's last loop fills
        // it.
        mRows.push_back({});
    }
    // prefix followed by the numbers from..to written with the given number of digits.
    void Run(const char* prefix, int from, int to, int digits) {
        for (int n = from; n <= to; ++n) {
            char number[8];
            // Pads with zeros to at least the given digits: 7 with 3 digits gives 007. The buffer
            // has room for seven characters and the terminator.
            std::snprintf(number, sizeof number, "%0*d", digits, n);
            Add(std::string(prefix) + number);
        }
    }

    std::vector<std::string> mNames;
    std::vector<char> mFrames;
    std::vector<ThingSpriteRow> mRows;
};

const SpriteTable& Table() {
    // A local static is constructed once, even if several threads come here first together.
    static const SpriteTable table;
    return table;
}

} // namespace

const ThingSpriteRow* ThingSprite(int32_t type) {
    const std::vector<ThingSpriteRow>& rows = Table().Rows();
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    if (type < 0 || static_cast<size_t>(type) >= rows.size())
        return nullptr;
    return &rows[static_cast<size_t>(type)];
}

std::string ThingSpriteName(int32_t type) {
    const ThingSpriteRow* row = ThingSprite(type);
    // Placeholder rows and types outside the table both give an empty name.
    if (row == nullptr || row->prefix[0] == '-' || row->prefix[0] == '+')
        return {};
    // Type 5 has prefix PA01 and frame A, which gives PA01A0.
    return std::string(row->prefix) + row->frame + '0';
}
