// The branch-free unpacking of run-length rows and the copy that stops at the skip colour,
// at every piece width, against a plain decoder.
#include "RleRowUnpack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the fast run-length row code against two slow decoders written here, at three piece
// widths. Rows are put together run by run in RowBytes and laid out in memory by Cel. Decoded then
// says what UnpackRleRow must give or refuse, and DrawnByRule what DrawRleRow and drawRows must
// leave over existing pixels. Hand-made rows aim at piece sizes, cuts at the width and stream
// ends, and random rows from fixed seeds cover mixtures of them. The last tests cover the count of
// pixels a row draws from its start and the copy that stops at the skip colour.
constexpr RleUnpackWidth kWidths[] = {RleUnpackWidth::k64, RleUnpackWidth::k32,
                                      RleUnpackWidth::k16};
constexpr uint8_t kSkip = 255;

// One row's streams, laid out as in a cel: control bytes, then literal bytes, then
// `tail` more bytes of data (a cel's row table, say).
struct RowBytes {
    std::vector<uint8_t> control;
    std::vector<uint8_t> literals;
    size_t tail = 200;

    // A literal run is a control byte below 0x80 holding its length, so at most 127 bytes may be
    // passed; 128 would read back as a fill.
    void Literal(std::vector<uint8_t> bytes) {
        control.push_back(static_cast<uint8_t>(bytes.size()));
        literals.insert(literals.end(), bytes.begin(), bytes.end());
    }
    // The top two bits say fill and the low six hold the length, so n may be at most 63: 64 would
    // turn 0x80 into 0xC0, a skip run. The colour byte is stored even when n is 0, and a reader
    // has to step over it.
    void Fill(uint8_t colour, int n) {
        control.push_back(static_cast<uint8_t>(0x80 | n));
        literals.push_back(colour);
    }
    // A skip run has no byte among the literals. Its length is also limited to 63.
    void Skip(int n) { control.push_back(static_cast<uint8_t>(0xC0 | n)); }
};

// Values wrap at 250, which keeps the skip colour 255 out of a ramp; cases that want it put it in
// themselves.
std::vector<uint8_t> Ramp(int n, int from) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < n; ++i)
        bytes.push_back(static_cast<uint8_t>((from + i) % 250));
    return bytes;
}

// The data a cel holds for the row, and a reader of it.
struct Cel {
    std::vector<uint8_t> data;
    RleRowReader reader;
    // Both streams are given the end of data as their end, so a walk that runs past the row's
    // control bytes goes on to read literal and tail bytes as control bytes. The reader points
    // into this object's own vector, so the object must outlive the reader's use, and a copy's
    // reader would still point into the original.
    Cel(const RowBytes& row, int width) {
        data = row.control;
        data.insert(data.end(), row.literals.begin(), row.literals.end());
        data.resize(data.size() + row.tail, 7);
        // Taken after the last resize, since growing the vector may move its bytes.
        const uint8_t* base = data.data();
        reader = RleRowReader(base, base + data.size(), base + row.control.size(),
                              base + data.size(), width);
    }
};

// The row's first `count` pixels, decoded control byte by control byte; false where the
// unpacking is to refuse the row: a skip run lies within them, the streams end first, or
// a run starts within the slack of the end of the literal bytes.
bool Decoded(const RleRowReader& reader, int count, std::vector<uint8_t>& out) {
    out.clear();
    const uint8_t* control = reader.Control();
    const uint8_t* literals = reader.LiteralsAt();
    // A refusal is remembered and not returned at once, so decoding goes on; a stream that ends
    // later gives false just the same.
    bool refused = false;
    while (static_cast<int>(out.size()) < count) {
        if (control == reader.ControlEnd())
            return false;
        // Tested at the start of a run, whatever its kind or length, so even a run of no pixels
        // near the end of the literals makes the row refused.
        refused |= reader.LiteralsEnd() - literals < kRleUnpackSlack;
        const uint8_t c = *control++;
        // Literals have seven bits of length, the other kinds six: 0x85 is a fill of 5 and 0xC5 a
        // skip of 5.
        const int n = c < 0x80 ? c : c & 0x3F;
        if (c < 0x80) {
            // The whole run must be there, even if count cuts it. With 30 bytes left, a literal
            // run of 40 fails though just 21 pixels are asked for.
            if (reader.LiteralsEnd() - literals < n)
                return false;
            out.insert(out.end(), literals, literals + n);
            literals += n;
        } else if (c < 0xC0) {
            if (literals == reader.LiteralsEnd())
                return false;
            out.insert(out.end(), n, *literals++);
        } else {
            // A skip of no pixels hides nothing and is accepted. A longer one puts in
            // skip-coloured pixels so that the loop moves on, but the row is refused.
            refused |= n != 0;
            out.insert(out.end(), n, kSkip);
        }
    }
    // The last run may go past count: a literal of 50 and a fill of 63 make 113 pixels, of which a
    // count of 70 keeps the first 70.
    out.resize(count);
    return !refused;
}

// The row as given, and followed by enough data that the runs are walked without tests
// of the streams' ends.
void ExpectUnpackedAsDecoded(const RowBytes& given, int width, int count) {
    RowBytes padded = given;
    // The added bytes can turn a refused row into an accepted one, so what is expected is worked
    // out anew for both layouts.
    padded.tail += static_cast<size_t>(count) + kRleUnpackSlack;
    // The cast gives both list elements the type const RowBytes*; without it the list has no
    // single type and the loop does not compile.
    for (const RowBytes* row : {&given, static_cast<const RowBytes*>(&padded)}) {
        const Cel cel(*row, width);
        std::vector<uint8_t> expected;
        const bool whole = Decoded(cel.reader, count, expected);
        for (RleUnpackWidth w : kWidths) {
            SCOPED_TRACE(testing::Message()
                         << int(w) << "-byte pieces, " << count << " of " << width << " pixels, "
                         << row->tail << " bytes after the row");
            // The unpacking gets slack bytes beyond count to store into. Their contents are not
            // compared.
            std::vector<uint8_t> out(count + kRleUnpackSlack, 0);
            const bool unpacked = UnpackRleRow(cel.reader, count, out.data(), w);
            // Checked in both directions: a row that is to be refused must not be unpacked, nor
            // the reverse.
            ASSERT_EQ(whole, unpacked);
            if (unpacked) {
                ASSERT_EQ(expected, std::vector<uint8_t>(out.begin(), out.begin() + count));
            }
        }
    }
}

TEST(RleRowUnpack, RowsOfEveryRunLengthUnpackAsDecoded) {
    struct Case {
        const char* name;
        int width;
        RowBytes row;
    };
    std::vector<Case> cases;
    auto add = [&cases](const char* name, int width, auto build) {
        Case c{name, width, {}};
        build(c.row);
        cases.push_back(std::move(c));
    };
    add("runs of one", 6, [](RowBytes& r) {
        for (int i = 0; i < 3; ++i) {
            r.Literal({static_cast<uint8_t>(10 + i)});
            r.Fill(static_cast<uint8_t>(20 + i), 1);
        }
    });
    // Lengths one below, at and one above 16, 32 and 64, where a run starts to need another piece,
    // and 127, the longest literal run.
    for (int n : {15, 16, 17, 31, 32, 33, 63, 64, 65, 127}) {
        add("a literal run of a piece's size and about", n + 3, [n](RowBytes& r) {
            r.Literal(Ramp(n, 1));
            r.Fill(9, 3);
        });
    }
    for (int n : {16, 32, 33, 63})
        add("a fill run of a piece's size and about", n + 2, [n](RowBytes& r) {
            r.Fill(4, n);
            r.Literal({1, 2});
        });
    add("a row ending in a literal run cut at the width", 100, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Literal(Ramp(90, 50));
    });
    add("a row ending in a fill run cut at the width", 70, [](RowBytes& r) {
        r.Literal(Ramp(50, 5));
        r.Fill(8, 63);
    });
    // The empty fills still own a literal byte. If the unpacking did not step over it, the ramp of
    // 5 and the fill of 7 would take their colours from the wrong place.
    add("empty runs", 12, [](RowBytes& r) {
        r.Literal({});
        r.Fill(6, 0);
        r.Skip(0);
        r.Literal(Ramp(5, 30));
        r.Fill(6, 0);
        r.Fill(2, 7);
    });
    // To the unpacking 255 is a colour like the others, so these rows are unpacked; the drawing
    // tests treat it differently.
    add("fills and literals of the skip colour", 20, [](RowBytes& r) {
        r.Fill(kSkip, 5);
        r.Literal({1, kSkip, 3});
        r.Fill(kSkip, 12);
    });
    // Seven and one pixels come before the skip. The count of 15 / 2 + 1 = 8 stops right in front
    // of it and is accepted, while the full 15 is refused.
    add("a skip run just past the pixels unpacked", 15, [](RowBytes& r) {
        r.Fill(4, 7);
        r.Literal({9});
        r.Skip(7);
    });
    add("runs of the longest lengths", 127 + 63 + 127 + 63, [](RowBytes& r) {
        r.Literal(Ramp(127, 3));
        r.Fill(5, 63);
        r.Literal(Ramp(127, 90));
        r.Fill(6, 63);
    });
    add("runs of no pixels among short and long runs", 250, [](RowBytes& r) {
        r.Literal(Ramp(100, 0));
        r.Fill(2, 0);
        r.Fill(3, 40);
        r.Literal({});
        r.Literal(Ramp(110, 7));
    });
    // The counts are 30, 16 and 1. The skip starts at pixel 10, so the first two are refused and
    // the last may be unpacked.
    add("a skip run", 30, [](RowBytes& r) {
        r.Literal(Ramp(10, 0));
        r.Skip(5);
        r.Fill(1, 15);
    });
    // The runs give 30 of the 40 pixels. For the full width the walk goes on into the literal
    // bytes and takes them for control bytes, and must still agree with the plain decoder.
    add("control bytes that end early", 40, [](RowBytes& r) {
        r.Fill(5, 20);
        r.Literal(Ramp(10, 0));
    });
    // The literal run claims 40 bytes but 30 are left and nothing follows. As given the row is
    // refused at all three counts; the padded layout supplies bytes for the rest of the run.
    add("literal bytes that end early", 40, [](RowBytes& r) {
        r.Literal(Ramp(40, 0));
        r.literals.resize(30);
        r.tail = 0;
    });
    add("literal bytes that end within the slack", 40, [](RowBytes& r) {
        r.Fill(1, 10);
        r.Literal(Ramp(30, 0));
        r.tail = 20;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full width, just over half of it, which usually cuts a run, and a single pixel.
        for (int count : {c.width, c.width / 2 + 1, 1})
            ExpectUnpackedAsDecoded(c.row, c.width, count);
    }
}

TEST(RleRowUnpack, RandomRowsUnpackAsDecoded) {
    // A fixed seed makes a failing trial repeatable. The standard fixes the output of mt19937 but
    // not that of its distributions, so pick uses a plain remainder.
    std::mt19937 random(19);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 300; ++trial) {
        RowBytes row;
        const int width = 1 + pick(700);
        // Runs go on for 60 pixels past the width, so the width often falls inside a run and
        // control bytes follow the last pixel wanted.
        for (int x = 0; x < width + 60;) {
            // Skip runs can turn up in one trial of three, and there in about one run of 21. Were
            // they more common, nearly all long rows would be refused and little unpacking would
            // be compared.
            const int kind = pick(trial % 3 == 0 ? 21 : 20);
            if (kind < 10) {
                const int n = pick(8) == 0 ? pick(128) : pick(20);
                row.Literal(Ramp(n, pick(250)));
                x += n;
            } else if (kind < 20) {
                const int n = pick(64);
                row.Fill(static_cast<uint8_t>(pick(256)), n);
                x += n;
            } else {
                const int n = pick(64);
                row.Skip(n);
                x += n;
            }
        }
        // One row in ten has fewer than 130 bytes after it, so that its last runs come close to
        // the end of the data.
        row.tail = pick(10) == 0 ? pick(130) : 200;
        SCOPED_TRACE(trial);
        ExpectUnpackedAsDecoded(row, width, 1 + pick(width));
    }
}

// The first `count` pixels of the row drawn over `pixels` by the plain rule: literal
// pixels but those of the skip colour, fill runs whole, skip runs left; false when the
// streams end first.
bool DrawnByRule(const RleRowReader& reader, int count, std::vector<uint8_t>& pixels) {
    const uint8_t* control = reader.Control();
    const uint8_t* literals = reader.LiteralsAt();
    for (int x = 0; x < count;) {
        if (control == reader.ControlEnd())
            return false;
        const uint8_t c = *control++;
        // Cut at count for drawing alone. The streams still move on by the uncut run, which is why
        // the tests and steps below use c.
        const int n = std::min(c < 0x80 ? c : c & 0x3F, count - x);
        if (c < 0x80) {
            if (reader.LiteralsEnd() - literals < c)
                return false;
            // The skip colour leaves the old pixel in a literal run but is stored in a fill run,
            // so {1, 255, 3} changes two pixels and a fill of 255 changes all of its own.
            for (int i = 0; i < n; ++i)
                if (literals[i] != kSkip)
                    pixels[x + i] = literals[i];
            literals += c;
        } else if (c < 0xC0) {
            if (literals == reader.LiteralsEnd())
                return false;
            std::fill_n(pixels.begin() + x, n, *literals++);
        }
        // A skip run has done nothing but come here, so the pixels under it keep their old values.
        x += n;
    }
    return true;
}

// Rows drawn straight into place give the pixels of the plain rule and store nothing
// outside the row, or are left untouched for the unpacking. `drawable` rows have no skip
// run, no run of no pixels and no literal of the skip colour in any of their bytes (nor
// in the data after them) and runs of some length, so must be drawn once they are longer
// than the slack, unless their literal bytes end within count and the slack.
void ExpectDrawnInPlace(const RowBytes& given, int width, int count, bool drawable) {
    // The control bytes of later rows follow, runs that are drawn, and their literal
    // bytes (which a walk without tests of the streams' ends needs) unless the row's
    // literal bytes are to be near the end of the data.
    RowBytes row = given;
    // 0x85 is a fill of five pixels, a run that does not itself give a reason to refuse the row.
    // Cel puts the literals after these bytes.
    row.control.resize(row.control.size() + 64, 0x85);
    // Shorter tails are left as they are, for they are meant to bring the end of the data near.
    if (row.tail >= 200)
        row.tail += static_cast<size_t>(count) + kRleUnpackSlack;
    const Cel cel(row, width);
    constexpr int kGuard = 160;
    std::vector<uint8_t> before(count);
    // Values run from 1 to 199, so an old pixel is never 0, the guard value 0xEE or the skip
    // colour, and neighbours differ, which shows a shifted store.
    for (int i = 0; i < count; ++i)
        before[i] = static_cast<uint8_t>(i % 199 + 1);
    std::vector<uint8_t> expected = before;
    const bool complete = DrawnByRule(cel.reader, count, expected);
    for (RleUnpackWidth w : kWidths)
        for (int offset : {0, 1, 33}) {
            SCOPED_TRACE(testing::Message() << int(w) << "-byte pieces, " << count << " of "
                                            << width << " pixels, at " << offset);
            // The start takes at most 63 + 160 + 33 = 256 of the 384 extra bytes, so at least 128
            // guard bytes lie past the row.
            std::vector<uint8_t> buffer(kGuard + 64 + count + kGuard, 0xEE);
            // Steps up to the next 64-byte boundary; the outer remainder turns 64 into 0 when the
            // buffer is already on one. As 160 is 32 past a multiple of 64, the three offsets
            // start the row at 32, 33 and 1 within its 64 bytes.
            const size_t base = (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64;
            uint8_t* target = buffer.data() + base + kGuard + offset;
            std::copy(before.begin(), before.end(), target);
            const bool drawn = DrawRleRow(cel.reader, count, target, kSkip, w);
            // Where these conditions do not all hold, either answer is accepted, and just the
            // pixels are checked against it.
            if (drawable && complete && count > kRleUnpackSlack &&
                cel.reader.LiteralsEnd() - cel.reader.LiteralsAt() >= count + kRleUnpackSlack) {
                ASSERT_TRUE(drawn);
            }
            // A row whose streams end before count must be refused, for there is no full result to
            // compare.
            if (drawn) {
                ASSERT_TRUE(complete);
            }
            // Drawing is all or nothing: a refused row must leave its old pixels, since the caller
            // is to unpack it instead.
            ASSERT_EQ(drawn ? expected : before, std::vector<uint8_t>(target, target + count));
            for (uint8_t* p = buffer.data(); p < target; ++p)
                ASSERT_EQ(0xEE, *p) << "before the row at " << target - p;
            for (uint8_t* p = target + count; p < buffer.data() + buffer.size(); ++p)
                ASSERT_EQ(0xEE, *p) << "past the row at " << p - target - count;
        }
}

// Rows of a table of cases, each built by a function, with what is expected of it.
template <class Expected> struct RowCase {
    const char* name;
    int width;
    Expected expected;
    RowBytes row;
};
template <class Expected> struct RowCases : std::vector<RowCase<Expected>> {
    // Applies to cases added after it is changed, so it has to be set before the first Add.
    size_t tail = RowBytes{}.tail;
    template <class Build> void Add(const char* name, int width, Expected expected, Build build) {
        RowCase<Expected> c{name, width, expected, {}};
        // Set before build runs, so that a case can still choose a tail of its own.
        c.row.tail = tail;
        build(c.row);
        // The base class depends on the template parameter, so the name is found only through
        // this.
        this->push_back(std::move(c));
    }
};

TEST(RleRowUnpack, RowsDrawnInPlaceAsByTheRule) {
    RowCases<bool> cases;
    auto add = [&cases](const char* name, int width, bool drawable, auto build) {
        cases.Add(name, width, drawable, build);
    };
    for (int n : {1, 2, 31, 32, 33, 63, 64, 65, 127})
        add("literal runs of a piece's size and about, between fills", 640, true, [n](RowBytes& r) {
            for (int x = 0; x < 700; x += n + 40) {
                r.Literal(Ramp(n, x));
                r.Fill(static_cast<uint8_t>(x % 200), 40);
            }
        });
    for (int n : {1, 31, 32, 33, 63})
        add("fill runs of a piece's size and about, between literals", 500, true, [n](RowBytes& r) {
            for (int x = 0; x < 600; x += n + 7) {
                r.Fill(static_cast<uint8_t>(x % 200), n);
                r.Literal(Ramp(7, x));
            }
        });
    // The fills end at pixel 120 and the first literal at 247, so the width of 300 cuts the second
    // literal after 53 of its 127 bytes.
    add("a row ending in a long literal run cut at the width", 300, true, [](RowBytes& r) {
        r.Fill(3, 60);
        r.Fill(4, 60);
        r.Literal(Ramp(127, 50));
        r.Literal(Ramp(127, 90));
    });
    // False here means that the row need not be drawn, not that it must be refused. If it is
    // drawn, the fills must be stored whole.
    add("fills of the skip colour, which may be left", 400, false, [](RowBytes& r) {
        for (int i = 0; i < 10; ++i) {
            r.Fill(kSkip, 30);
            r.Literal(Ramp(12, i));
        }
    });
    add("a literal of the skip colour", 400, false, [](RowBytes& r) {
        for (int i = 0; i < 10; ++i) {
            r.Fill(9, 30);
            r.Literal(i == 6 ? std::vector<uint8_t>{1, kSkip, 3} : Ramp(12, i));
        }
    });
    add("a skip run", 400, false, [](RowBytes& r) {
        for (int i = 0; i < 10; ++i) {
            r.Fill(9, 30);
            if (i == 8)
                r.Skip(5);
            r.Literal(Ramp(12, i));
        }
    });
    // The row is five literals of 120 bytes, so 543 is byte 63 of the last one. Most of the places
    // lie at or beside a multiple of 64 or near the row's end. With count 599 the colour at 599 is
    // past the pixels drawn, and both answers are allowed.
    for (int at : {0, 100, 127, 128, 255, 256, 383, 384, 511, 512, 543, 575, 576, 590, 599})
        add("a literal of the skip colour anywhere in long literal runs", 600, false,
            [at](RowBytes& r) {
                for (int i = 0; i < 5; ++i) {
                    std::vector<uint8_t> bytes = Ramp(120, i * 7);
                    if (at / 120 == i)
                        bytes[at % 120] = kSkip;
                    r.Literal(bytes);
                }
            });
    // One literal byte comes with 41 pixels, so the skip colour is the eighth literal byte yet
    // falls on pixel 7 * 41 + 40 = 327. A check that mixes up pixel and literal positions would
    // miss it.
    add("a literal of the skip colour among few literal bytes", 400, false, [](RowBytes& r) {
        for (int i = 0; i < 10; ++i) {
            r.Fill(9, 40);
            r.Literal({static_cast<uint8_t>(i == 7 ? kSkip : 20 + i)});
        }
    });
    // A pair of runs covers five pixels, so the skip comes at pixel 200, 500 or 750. The last is
    // past the width of 600, and the row may then be drawn.
    for (int at : {40, 100, 150})
        add("a skip run after many short runs", 600, false, [at](RowBytes& r) {
            for (int i = 0; i < 160; ++i) {
                if (i == at)
                    r.Skip(2);
                r.Fill(static_cast<uint8_t>(i % 200), 3);
                r.Literal({1, 2});
            }
        });
    add("many short runs", 600, true, [](RowBytes& r) {
        for (int i = 0; i < 160; ++i) {
            r.Fill(static_cast<uint8_t>(i % 200), 3);
            r.Literal({1, 2});
        }
    });
    add("a run of no pixels", 400, false, [](RowBytes& r) {
        for (int i = 0; i < 10; ++i) {
            r.Fill(9, 30);
            r.Literal(i == 3 ? std::vector<uint8_t>{} : Ramp(12, i));
        }
    });
    add("runs of a pixel, which may be left", 300, false, [](RowBytes& r) {
        for (int i = 0; i < 300; ++i)
            r.Literal({static_cast<uint8_t>(i % 200)});
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Slack + 1 is the smallest count at which a drawable row has to be drawn; at the slack
        // itself it may be left.
        for (int count : {c.width, c.width - 1, kRleUnpackSlack + 1, kRleUnpackSlack})
            ExpectDrawnInPlace(c.row, c.width, count, c.expected);
    }
}

TEST(RleRowUnpack, RandomRowsDrawnInPlaceAsByTheRule) {
    std::mt19937 random(23);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 400; ++trial) {
        // A quarter of the rows have skip runs, literals of the skip colour or runs of no
        // pixels somewhere.
        const bool drawable = trial % 4 != 0;
        RowBytes row;
        const int width = 129 + pick(600);
        for (int x = 0; x < width + 60;) {
            // One trial in five has only runs of 1 to 6 pixels, the others mix in runs of up to
            // 127. The length is at least 1, so pick(n) below has a valid range.
            const int n = trial % 5 == 1 ? 1 + pick(6)
                          : pick(6) == 0 ? 1 + pick(127)
                                         : 1 + pick(40);
            if (pick(2) == 0) {
                std::vector<uint8_t> bytes = Ramp(n, pick(250));
                if (!drawable && pick(20) == 0)
                    bytes[pick(n)] = kSkip;
                row.Literal(bytes);
                x += n;
            } else if (!drawable && pick(15) == 0) {
                // The length is not added to x, which just makes the row somewhat longer than
                // needed.
                row.Skip(pick(64));
            } else {
                // Drawable rows need 1 to 63 pixels, so 64 wraps to 1. The other rows take n % 64,
                // where 64 becomes a run of no pixels.
                const int fill = drawable ? 1 + (n - 1) % 63 : n % 64;
                // Drawable rows keep to colours below 250, as a fill of 255 is something the
                // drawing may leave.
                row.Fill(static_cast<uint8_t>(pick(drawable ? 250 : 256)), fill);
                x += fill;
            }
        }
        row.tail = pick(10) == 0 ? pick(130) : 200;
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << row.tail << " bytes after");
        // Count is more than three quarters of the width, so it usually cuts the row before its
        // last runs.
        ExpectDrawnInPlace(row, width, width - pick(width / 4), drawable);
    }
}

// Rows of one cel drawn one after another, laid out at a step of count and more bytes in
// either direction: as many are drawn as DrawRleRow draws before it first refuses one,
// each as the rule draws it, and nothing else is stored.
TEST(RleRowUnpack, RowsOfACelDrawnAsRowByRow) {
    constexpr int kRows = 40, kWidth = 300;
    struct Case {
        const char* name;
        std::vector<int> refused; // rows given a skip run or a literal of the skip colour
    };
    // The names take a block to be 16 rows, so 40 rows are two full blocks and one of 8.
    const Case cases[] = {{"all rows drawn", {}},
                          {"the first row refused", {0}},
                          {"a row within a block", {5}},
                          {"the first row of a block", {16}},
                          {"the last row of a block", {15}},
                          {"a row in the last block", {37}}};
    std::mt19937 random(29);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const Case& c : cases) {
        std::vector<RowBytes> rows(kRows);
        for (int y = 0; y < kRows; ++y) {
            const bool refused =
                std::find(c.refused.begin(), c.refused.end(), y) != c.refused.end();
            for (int x = 0; x < kWidth;) {
                int n = pick(6) == 0 ? 1 + pick(127) : 1 + pick(40);
                if (pick(2) == 0) {
                    rows[y].Literal(Ramp(n, pick(250)));
                } else {
                    // Cut before it is added to x, so that x - n below is still the start of this
                    // run.
                    n = 1 + (n - 1) % 63;
                    rows[y].Fill(static_cast<uint8_t>(pick(250)), n);
                }
                x += n;
                // Exactly one run crosses pixel 150, so one refused run is put in after it. The
                // crossing run is at most 127 long and starts at 150 or before, so the refused one
                // starts between 151 and 277, inside both 299 and 300. Even rows get a skip run,
                // odd rows a literal of the skip colour.
                if (refused && x > kWidth / 2 && x - n <= kWidth / 2) {
                    if (y % 2 == 0)
                        rows[y].Skip(3);
                    else
                        rows[y].Literal({kSkip});
                }
            }
        }
        // The cel's data: every row's control bytes, then runs that are drawn (which the
        // last row's test may look at), every row's literal bytes and bytes drawn after
        // them, then the row table.
        std::vector<uint8_t> data;
        std::vector<uint32_t> controlAt, literalAt;
        for (const RowBytes& r : rows) {
            controlAt.push_back(static_cast<uint32_t>(data.size()));
            data.insert(data.end(), r.control.begin(), r.control.end());
        }
        data.resize(data.size() + 64, 0x85);
        const size_t literalsAt = data.size();
        for (const RowBytes& r : rows) {
            // Counted from the start of the literals, unlike the control offsets, which count from
            // the start of the data.
            literalAt.push_back(static_cast<uint32_t>(data.size() - literalsAt));
            data.insert(data.end(), r.literals.begin(), r.literals.end());
        }
        // Gives the last row's literals 600 bytes to follow them, so that its runs do not come
        // near the end of the data.
        data.resize(data.size() + 2 * kWidth, 7);
        const size_t tableAt = data.size();
        // The table holds the control offsets of all rows, then the literal offsets, four bytes
        // apiece with the low byte first.
        for (const std::vector<uint32_t>* table : {&controlAt, &literalAt})
            for (uint32_t v : *table)
                for (int b = 0; b < 4; ++b)
                    data.push_back(static_cast<uint8_t>(v >> (8 * b)));
        CelPixels cel;
        cel.width = kWidth;
        cel.height = kRows;
        cel.skipColour = kSkip;
        cel.compressed = true;
        // The pointers are set once the table is in place, because push_back may move the data.
        cel.pixels = data.data();
        cel.literals = data.data() + literalsAt;
        cel.rowTable = data.data() + tableAt;
        cel.end = data.data() + data.size();
        for (int count : {kWidth, kWidth - 1})
            for (int gap : {0, 5})
                for (int direction : {1, -1}) {
                    const int stride = count + gap;
                    constexpr int kGuard = 160;
                    std::vector<uint8_t> before(
                        static_cast<size_t>(kGuard + kRows * stride + kGuard));
                    for (size_t i = 0; i < before.size(); ++i)
                        before[i] = static_cast<uint8_t>(i % 199 + 1);
                    // Row k at first + k * step, row 0 at the lowest or the highest address.
                    const size_t first = kGuard + (direction > 0 ? 0 : (kRows - 1) * stride);
                    const ptrdiff_t step = ptrdiff_t{direction} * stride;
                    for (RleUnpackWidth w : kWidths) {
                        SCOPED_TRACE(testing::Message()
                                     << c.name << ", " << int(w) << "-byte pieces, " << count
                                     << " pixels a row at a step of " << step);
                        // (A row's test may look at the bytes of the rows after it.)
                        std::vector<uint8_t> expected = before;
                        int drawnRowByRow = 0;
                        // The expected picture is made by DrawRleRow, and its rows are checked by
                        // the rule as they come. Stopping at the first refusal relies on that row
                        // having been left untouched.
                        for (; drawnRowByRow < kRows; ++drawnRowByRow) {
                            uint8_t* row = expected.data() + first + drawnRowByRow * step;
                            std::vector<uint8_t> byRule(row, row + count);
                            if (!DrawRleRow(cel.RleRow(drawnRowByRow), count, row, kSkip, w))
                                break;
                            ASSERT_TRUE(DrawnByRule(cel.RleRow(drawnRowByRow), count, byRule));
                            ASSERT_EQ(byRule, std::vector<uint8_t>(row, row + count));
                        }
                        if (c.refused.empty()) {
                            ASSERT_EQ(kRows, drawnRowByRow);
                        } else {
                            // At most, not exactly: a row's test may look ahead into the refused
                            // row and turn down a good row before it.
                            ASSERT_LE(drawnRowByRow, c.refused.front());
                        }
                        std::vector<uint8_t> target = before;
                        const int drawn = RleRowUnpackerOf(w).drawRows(cel, 0, kRows, count,
                                                                       target.data() + first, step);
                        ASSERT_EQ(drawnRowByRow, drawn);
                        // The whole buffer is compared, guards and gaps between rows included.
                        for (size_t i = 0; i < target.size(); ++i)
                            ASSERT_EQ(expected[i], target[i]) << "at " << i;
                    }
                }
        // With what each row draws from its start kept with the cel, every row before the
        // first that holds a refused run within count is drawn by the rule.
        std::vector<uint16_t> kept;
        for (int y = 0; y < kRows; ++y)
            kept.push_back(static_cast<uint16_t>(RleRowDrawnPixels(cel.RleRow(y), kSkip)));
        // A shallow copy: it shares the data with cel and adds the counts, so data and kept must
        // outlive it.
        CelPixels keeping = cel;
        keeping.drawnFromStart = kept.data();
        // (The refused runs lie past the middle of their rows.)
        for (int count : {kWidth, kWidth - 1, kRleUnpackSlack + 1})
            for (int direction : {1, -1}) {
                // With the counts kept, bytes of later rows no longer matter, so the number is
                // exact and not an upper limit. A count of 150 or less ends before the refused
                // runs, and all 40 rows are drawn.
                const int rowsDrawn =
                    c.refused.empty() || count <= kWidth / 2 ? kRows : c.refused.front();
                constexpr int kGuard = 160;
                std::vector<uint8_t> before(static_cast<size_t>(kGuard + kRows * count + kGuard));
                for (size_t i = 0; i < before.size(); ++i)
                    before[i] = static_cast<uint8_t>(i % 199 + 1);
                const size_t first = kGuard + (direction > 0 ? 0 : (kRows - 1) * count);
                const ptrdiff_t step = ptrdiff_t{direction} * count;
                std::vector<uint8_t> expected = before;
                // Rows from rowsDrawn on keep their old pixels in expected, so a store into the
                // refused row or a later one fails the comparison.
                for (int y = 0; y < rowsDrawn; ++y) {
                    uint8_t* row = expected.data() + first + y * step;
                    std::vector<uint8_t> byRule(row, row + count);
                    ASSERT_TRUE(DrawnByRule(cel.RleRow(y), count, byRule));
                    std::copy(byRule.begin(), byRule.end(), row);
                }
                for (RleUnpackWidth w : kWidths) {
                    SCOPED_TRACE(testing::Message()
                                 << c.name << ", kept, " << int(w) << "-byte pieces, " << count
                                 << " pixels a row at a step of " << step);
                    std::vector<uint8_t> target = before;
                    ASSERT_EQ(rowsDrawn, RleRowUnpackerOf(w).drawRows(keeping, 0, kRows, count,
                                                                      target.data() + first, step));
                    for (size_t i = 0; i < target.size(); ++i)
                        ASSERT_EQ(expected[i], target[i]) << "at " << i;
                }
            }
    }
}

TEST(RleRowUnpack, PixelsDrawnFromTheRowStartStopAtTheFirstRunThatLeavesOrHoldsTheSkipColour) {
    RowCases<int> cases;
    // Enough bytes after the row that the slack does not limit the result at a width of 200; the
    // last case sets its own.
    cases.tail = 400;
    auto add = [&cases](const char* name, int width, int drawn, auto build) {
        cases.Add(name, width, drawn, build);
    };
    add("literals and fills only", 200, 200, [](RowBytes& r) {
        for (int i = 0; i < 6; ++i) {
            r.Fill(static_cast<uint8_t>(i), 20);
            r.Literal(Ramp(20, i));
        }
    });
    // The skip colour is at pixel 40 + 12 = 52, past the width of 50, so the whole row counts as
    // drawn.
    add("a literal cut at the width, its skip colour past it", 50, 50, [](RowBytes& r) {
        r.Fill(3, 40);
        std::vector<uint8_t> bytes = Ramp(30, 0);
        bytes[12] = kSkip;
        r.Literal(bytes);
    });
    add("a skip run", 200, 70, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Literal(Ramp(30, 0));
        r.Skip(10);
        r.Fill(4, 63);
        r.Fill(4, 63);
    });
    // A skip run ends the count even with no pixels, here at 40, though UnpackRleRow accepts such
    // a run.
    add("a skip run of no pixels", 200, 40, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Skip(0);
        r.Fill(4, 63);
        r.Fill(4, 63);
        r.Fill(4, 63);
    });
    add("a fill of no pixels", 200, 63, [](RowBytes& r) {
        r.Fill(3, 63);
        r.Fill(4, 0);
        r.Fill(4, 63);
        r.Fill(4, 63);
        r.Fill(4, 63);
    });
    add("a literal of no pixels", 200, 63, [](RowBytes& r) {
        r.Fill(3, 63);
        r.Literal({});
        r.Fill(4, 63);
        r.Fill(4, 63);
        r.Fill(4, 63);
    });
    // A literal holding the skip colour counts not at all, even for the 29 bytes before it, so the
    // result is 45 and not 74.
    add("the skip colour last in a literal", 200, 45, [](RowBytes& r) {
        r.Fill(3, 45);
        std::vector<uint8_t> bytes = Ramp(30, 0);
        bytes[29] = kSkip;
        r.Literal(bytes);
        r.Fill(4, 63);
        r.Fill(4, 63);
    });
    add("a fill of the skip colour", 200, 100, [](RowBytes& r) {
        r.Literal(Ramp(100, 0));
        r.Fill(kSkip, 5);
        r.Literal(Ramp(100, 0));
    });
    add("the skip colour first in the row", 200, 0, [](RowBytes& r) {
        r.Literal({kSkip, 1, 2});
        r.Literal(Ramp(100, 0));
        r.Literal(Ramp(100, 0));
    });
    // Four literal bytes and the tail make slack + 30 bytes. Keeping the slack free leaves 30,
    // which is the limit although the runs go on to the width.
    add("literal bytes that end within the slack past the runs", 200, 30, [](RowBytes& r) {
        for (int i = 0; i < 4; ++i)
            r.Fill(static_cast<uint8_t>(i), 50);
        r.tail = kRleUnpackSlack + 26;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Cel cel(c.row, c.width);
        EXPECT_EQ(c.expected, RleRowDrawnPixels(cel.reader, kSkip));
    }
}

TEST(RleRowUnpack, CopiesStopBeforeTheSkipColour) {
    std::mt19937 random(7);
    // For n = 0 the places 0 and n / 2 are passed over below, and n - 1 is -1, which means no skip
    // colour.
    for (int n = 0; n <= 200; ++n)
        for (int skipAt : {-1, 0, n / 2, n - 1}) {
            if (skipAt >= n)
                continue;
            std::vector<uint8_t> source(n);
            // Source bytes stay below 250, so they equal neither the skip colour nor the 251 that
            // fills the destination.
            for (uint8_t& b : source)
                b = static_cast<uint8_t>(random() % 250);
            if (skipAt >= 0)
                source[skipAt] = kSkip;
            // The destination starts at several places within a cache line.
            for (RleUnpackWidth w : kWidths)
                for (int offset : {1, 16, 40, 63}) {
                    SCOPED_TRACE(testing::Message()
                                 << int(w) << "-byte pieces, " << n << " bytes, skip colour at "
                                 << skipAt << ", destination at " << offset);
                    std::vector<uint8_t> buffer(n + 2 + 128, 251);
                    const size_t base = (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64;
                    // One byte before the copy's start, so target[0] and target[n + 1] are guards
                    // and the copy itself starts at the chosen offset from a 64-byte boundary.
                    uint8_t* target = buffer.data() + base + offset - 1;
                    ASSERT_EQ(skipAt < 0, CopyBytesWithout(target + 1, source.data(), n, kSkip, w));
                    EXPECT_EQ(251, target[0]);
                    EXPECT_EQ(251, target[n + 1]);
                    // A prefix of the bytes before the skip colour is copied, nothing from it
                    // on.
                    const int end = skipAt < 0 ? n : skipAt;
                    int copied = 0;
                    // An unwritten 251 cannot match a source byte, so this counts just what was
                    // copied. With a skip colour present any length up to it is allowed, zero
                    // included.
                    while (copied < end && target[1 + copied] == source[copied])
                        ++copied;
                    if (skipAt < 0) {
                        EXPECT_EQ(n, copied);
                    }
                    // Starting at the end of the prefix also catches a later piece stored after a
                    // gap, or the skip colour itself.
                    for (int i = copied; i < n; ++i)
                        ASSERT_EQ(251, target[1 + i]) << "at " << i;
                }
        }
}

} // namespace
