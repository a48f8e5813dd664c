// The branch-free unpacking of run-length rows and the copy that stops at the skip colour,
// at every piece width, against a plain decoder.
#include "RleRowUnpack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr RleUnpackWidth kWidths[] = {RleUnpackWidth::k64, RleUnpackWidth::k32,
                                      RleUnpackWidth::k16};
constexpr uint8_t kSkip = 255;

// One row's streams, laid out as in a cel: control bytes, then literal bytes, then
// `tail` more bytes of data (a cel's row table, say).
struct RowBytes {
    std::vector<uint8_t> control;
    std::vector<uint8_t> literals;
    size_t tail = 200;

    void Literal(std::vector<uint8_t> bytes) {
        control.push_back(static_cast<uint8_t>(bytes.size()));
        literals.insert(literals.end(), bytes.begin(), bytes.end());
    }
    void Fill(uint8_t colour, int n) {
        control.push_back(static_cast<uint8_t>(0x80 | n));
        literals.push_back(colour);
    }
    void Skip(int n) { control.push_back(static_cast<uint8_t>(0xC0 | n)); }
};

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
    Cel(const RowBytes& row, int width) {
        data = row.control;
        data.insert(data.end(), row.literals.begin(), row.literals.end());
        data.resize(data.size() + row.tail, 7);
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
    bool refused = false;
    while (static_cast<int>(out.size()) < count) {
        if (control == reader.ControlEnd())
            return false;
        refused |= reader.LiteralsEnd() - literals < kRleUnpackSlack;
        const uint8_t c = *control++;
        const int n = c < 0x80 ? c : c & 0x3F;
        if (c < 0x80) {
            if (reader.LiteralsEnd() - literals < n)
                return false;
            out.insert(out.end(), literals, literals + n);
            literals += n;
        } else if (c < 0xC0) {
            if (literals == reader.LiteralsEnd())
                return false;
            out.insert(out.end(), n, *literals++);
        } else {
            refused |= n != 0;
            out.insert(out.end(), n, kSkip);
        }
    }
    out.resize(count);
    return !refused;
}

// The row as given, and followed by enough data that the runs are walked without tests
// of the streams' ends.
void ExpectUnpackedAsDecoded(const RowBytes& given, int width, int count) {
    RowBytes padded = given;
    padded.tail += static_cast<size_t>(count) + kRleUnpackSlack;
    for (const RowBytes* row : {&given, static_cast<const RowBytes*>(&padded)}) {
        const Cel cel(*row, width);
        std::vector<uint8_t> expected;
        const bool whole = Decoded(cel.reader, count, expected);
        for (RleUnpackWidth w : kWidths) {
            SCOPED_TRACE(testing::Message()
                         << int(w) << "-byte pieces, " << count << " of " << width << " pixels, "
                         << row->tail << " bytes after the row");
            std::vector<uint8_t> out(count + kRleUnpackSlack, 0);
            const bool unpacked = UnpackRleRow(cel.reader, count, out.data(), w);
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
    add("empty runs", 12, [](RowBytes& r) {
        r.Literal({});
        r.Fill(6, 0);
        r.Skip(0);
        r.Literal(Ramp(5, 30));
        r.Fill(6, 0);
        r.Fill(2, 7);
    });
    add("fills and literals of the skip colour", 20, [](RowBytes& r) {
        r.Fill(kSkip, 5);
        r.Literal({1, kSkip, 3});
        r.Fill(kSkip, 12);
    });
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
    add("a skip run", 30, [](RowBytes& r) {
        r.Literal(Ramp(10, 0));
        r.Skip(5);
        r.Fill(1, 15);
    });
    add("control bytes that end early", 40, [](RowBytes& r) {
        r.Fill(5, 20);
        r.Literal(Ramp(10, 0));
    });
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
        for (int count : {c.width, c.width / 2 + 1, 1})
            ExpectUnpackedAsDecoded(c.row, c.width, count);
    }
}

TEST(RleRowUnpack, RandomRowsUnpackAsDecoded) {
    std::mt19937 random(19);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 300; ++trial) {
        RowBytes row;
        const int width = 1 + pick(700);
        for (int x = 0; x < width + 60;) {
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
        row.tail = pick(10) == 0 ? pick(130) : 200;
        SCOPED_TRACE(trial);
        ExpectUnpackedAsDecoded(row, width, 1 + pick(width));
    }
}

// The row's first `count` pixels drawn by the plain rule over `old`: literal pixels except
// the skip colour, fill runs whole, skip runs leave the pixel. False when the streams end
// first.
bool DrawnByRule(const RleRowReader& reader, int count, std::vector<uint8_t>& out) {
    const uint8_t* control = reader.Control();
    const uint8_t* literals = reader.LiteralsAt();
    for (int x = 0; x < count;) {
        if (control == reader.ControlEnd())
            return false;
        const uint8_t c = *control++;
        const int n = std::min(c < 0x80 ? c : c & 0x3F, count - x);
        if (c < 0x80) {
            if (reader.LiteralsEnd() - literals < (c & 0x7F))
                return false;
            for (int i = 0; i < n; ++i)
                if (literals[i] != kSkip)
                    out[x + i] = literals[i];
            literals += c;
        } else if (c < 0xC0) {
            if (literals == reader.LiteralsEnd())
                return false;
            std::fill(out.begin() + x, out.begin() + x + n, *literals++);
        }
        x += n;
    }
    return true;
}

enum class Drawn { kYes, kNo, kEither };

// What lies between the row's control and literal bytes: nothing (the row's streams are
// the cel's last bytes), or the control bytes of later rows: runs of five literal pixels,
// or those and skip runs. Later rows' literal bytes then follow the row's.
enum class Later { kNone, kClean, kSkipRuns };

struct RowsCel {
    std::vector<uint8_t> data;
    RleRowReader reader;
    RowsCel(const RowBytes& row, int width, Later later) {
        data = row.control;
        if (later != Later::kNone)
            for (int i = 0; i < 64 + width; ++i)
                data.push_back(later == Later::kSkipRuns && i % 3 == 1 ? 0xC3 : 5);
        const size_t literals = data.size();
        data.insert(data.end(), row.literals.begin(), row.literals.end());
        data.resize(data.size() + row.tail + (later != Later::kNone ? width + kRleUnpackSlack : 0),
                    7);
        const uint8_t* base = data.data();
        reader = RleRowReader(base, base + data.size(), base + literals, base + data.size(), width);
    }
};

// Draws the row's first `count` pixels straight into a destination with guard bytes around
// it, at every piece width, told that the row's runs lie in controlBytes control bytes:
// where the draw is made, the destination holds what the rule draws and nothing outside it
// changed; where it is refused, nothing changed. Pieces of 64 bytes (where the processor
// runs them) draw as `drawn` says; narrower ones never do.
void ExpectDrawnWith(const RowsCel& cel, int width, int count, Drawn drawn, int32_t controlBytes) {
    constexpr int kGuard = 130;
    std::vector<uint8_t> old(count + 2 * kGuard);
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<uint8_t>(200 + i % 50);
    std::vector<uint8_t> expected = old;
    std::vector<uint8_t> pixels(old.begin() + kGuard, old.end() - kGuard);
    const bool complete = DrawnByRule(cel.reader, count, pixels);
    std::copy(pixels.begin(), pixels.end(), expected.begin() + kGuard);
    for (RleUnpackWidth w : kWidths) {
        SCOPED_TRACE(testing::Message() << int(w) << "-byte pieces, " << count << " of " << width
                                        << " pixels, told of " << controlBytes << " control bytes");
        std::vector<uint8_t> out = old;
        const bool made =
            DrawRleRow(cel.reader, count, out.data() + kGuard, kSkip, controlBytes, w);
        if (made) {
            ASSERT_TRUE(complete);
            ASSERT_EQ(expected, out);
        } else {
            ASSERT_EQ(old, out);
        }
        const bool wide = w == RleUnpackWidth::k64 && WidestRleUnpack() == RleUnpackWidth::k64;
        if (!wide || drawn == Drawn::kNo) {
            EXPECT_FALSE(made);
        } else if (drawn == Drawn::kYes) {
            EXPECT_TRUE(made);
        }
        // A destination that ends where the row does, as the last row of a frame does.
        if (made) {
            auto exact = std::make_unique<uint8_t[]>(static_cast<size_t>(count));
            ASSERT_TRUE(DrawRleRow(cel.reader, count, exact.get(), kSkip, controlBytes, w));
            ASSERT_TRUE(std::equal(pixels.begin(), pixels.end(), exact.get()));
        }
    }
}

// The above with the row's control bytes told exactly, not told (where the control bytes
// of later rows hold skip runs, they may then keep the row from being drawn), and told one
// short.
void ExpectDrawnByRule(const RowBytes& row, int width, int count, Drawn drawn,
                       Later later = Later::kClean) {
    const RowsCel cel(row, width, later);
    const auto bytes = static_cast<int32_t>(row.control.size());
    ExpectDrawnWith(cel, width, count, drawn, bytes);
    ExpectDrawnWith(cel, width, count,
                    later == Later::kSkipRuns && drawn == Drawn::kYes ? Drawn::kEither : drawn, 0);
    if (bytes > 1)
        ExpectDrawnWith(cel, width, count, drawn == Drawn::kNo ? drawn : Drawn::kEither, bytes - 1);
}

TEST(RleRowUnpack, RowsDrawStraightIntoTheDestinationByTheRule) {
    struct Case {
        const char* name;
        int width;
        Drawn drawn;
        RowBytes row;
        Later later = Later::kClean;
    };
    std::vector<Case> cases;
    auto add = [&cases](const char* name, int width, Drawn drawn, auto build) {
        Case c{name, width, drawn, {}};
        build(c.row);
        cases.push_back(std::move(c));
    };
    add("runs of one", 9, Drawn::kYes, [](RowBytes& r) {
        for (int i = 0; i < 5; ++i) {
            r.Literal({static_cast<uint8_t>(10 + i)});
            r.Fill(static_cast<uint8_t>(20 + i), 1);
        }
    });
    for (int n : {1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 95, 96, 97, 127})
        add("literal runs about a piece's size, among short runs", 3 * n + 80, Drawn::kYes,
            [n](RowBytes& r) {
                r.Literal(Ramp(n, 1));
                r.Fill(9, 3);
                r.Literal(Ramp(n, 100));
                r.Literal({4, 5});
                r.Fill(7, 40);
                r.Literal(Ramp(n, 30));
                r.Fill(6, 40);
            });
    for (int n : {1, 31, 32, 33, 63})
        add("fill runs about a piece's size", 2 * n + 40, Drawn::kYes, [n](RowBytes& r) {
            r.Fill(4, n);
            r.Literal({1, 2});
            r.Fill(5, n);
            r.Literal(Ramp(40, 60));
        });
    add("a row ending in a literal run cut at the width", 100, Drawn::kYes, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Literal(Ramp(90, 50));
    });
    add("a row ending in a fill run cut at the width", 70, Drawn::kYes, [](RowBytes& r) {
        r.Literal(Ramp(50, 5));
        r.Fill(8, 63);
    });
    add("a screen-wide row of short runs", 640, Drawn::kYes, [](RowBytes& r) {
        for (int x = 0; x < 640; x += 11) {
            r.Literal(Ramp(7, x % 200));
            r.Fill(static_cast<uint8_t>(x % 230), 4);
        }
    });
    add("a row before rows with skip runs", 120, Drawn::kYes, [](RowBytes& r) {
        for (int x = 0; x < 120; x += 24) {
            r.Literal(Ramp(20, x));
            r.Fill(static_cast<uint8_t>(x), 4);
        }
    });
    cases.back().later = Later::kSkipRuns;
    add("a literal of the skip colour", 80, Drawn::kNo, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Literal({1, 2, kSkip, 4});
        r.Fill(3, 40);
    });
    add("a literal of the skip colour in the last pixel", 45, Drawn::kNo, [](RowBytes& r) {
        r.Fill(3, 40);
        r.Literal({1, 2, 3, 4, kSkip});
    });
    add("a fill of the skip colour", 30, Drawn::kEither, [](RowBytes& r) {
        r.Literal(Ramp(10, 0));
        r.Fill(kSkip, 20);
    });
    add("a skip colour past the pixels drawn", 30, Drawn::kEither, [](RowBytes& r) {
        r.Literal(Ramp(20, 0));
        r.Literal({1, kSkip, 3});
        r.Fill(2, 40);
    });
    add("a skip run", 30, Drawn::kNo, [](RowBytes& r) {
        r.Literal(Ramp(10, 0));
        r.Skip(5);
        r.Fill(1, 15);
    });
    add("a skip run of no pixels", 30, Drawn::kNo, [](RowBytes& r) {
        r.Literal(Ramp(10, 0));
        r.Skip(0);
        r.Fill(1, 20);
    });
    add("literal and fill runs of no pixels", 30, Drawn::kNo, [](RowBytes& r) {
        r.Literal({});
        r.Fill(6, 0);
        r.Fill(1, 30);
    });
    add("control bytes that end early", 40, Drawn::kNo, [](RowBytes& r) {
        r.Fill(5, 20);
        r.Literal(Ramp(10, 0));
        r.tail = 0;
    });
    add("literal bytes that end within the slack", 40, Drawn::kNo, [](RowBytes& r) {
        r.Fill(1, 10);
        r.Literal(Ramp(30, 0));
        r.tail = 20;
    });
    cases.end()[-1].later = cases.end()[-2].later = Later::kNone;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int count : {c.width, c.width - 1, c.width / 2 + 1, 1}) {
            // The skip colour of a row lies within its pixels only where it is drawn whole.
            const Drawn drawn =
                c.drawn == Drawn::kNo && count != c.width ? Drawn::kEither : c.drawn;
            ExpectDrawnByRule(c.row, c.width, count, drawn, c.later);
        }
    }
}

TEST(RleRowUnpack, RandomRowsDrawStraightIntoTheDestinationByTheRule) {
    // Rows of literal and fill runs of every length; a third of them with a few bytes of
    // the skip colour, skip runs or runs of no pixels.
    std::mt19937 random(23);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 400; ++trial) {
        const bool clean = trial % 3 != 0;
        RowBytes row;
        const int width = 1 + pick(700);
        for (int x = 0; x < width + 60;) {
            const int kind = pick(clean ? 20 : 21);
            if (kind < 10) {
                const int n = 1 + (pick(8) == 0 ? pick(127) : pick(20));
                std::vector<uint8_t> bytes = Ramp(n, pick(250));
                if (!clean && pick(30) == 0)
                    bytes[pick(n)] = kSkip;
                row.Literal(bytes);
                x += n;
            } else if (kind < 20) {
                const int n = (clean ? 1 : 0) + pick(63);
                row.Fill(static_cast<uint8_t>(pick(clean ? 255 : 256)), n);
                x += n;
            } else {
                const int n = pick(64);
                row.Skip(n);
                x += n;
            }
        }
        SCOPED_TRACE(trial);
        ExpectDrawnByRule(row, width, 1 + pick(width), clean ? Drawn::kYes : Drawn::kEither,
                          trial % 2 == 0 ? Later::kClean : Later::kSkipRuns);
    }
}

TEST(RleRowUnpack, CopiesStopBeforeTheSkipColour) {
    std::mt19937 random(7);
    for (int n = 0; n <= 200; ++n)
        for (int skipAt : {-1, 0, n / 2, n - 1}) {
            if (skipAt >= n)
                continue;
            std::vector<uint8_t> source(n);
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
                    uint8_t* target = buffer.data() + base + offset - 1;
                    ASSERT_EQ(skipAt < 0, CopyBytesWithout(target + 1, source.data(), n, kSkip, w));
                    EXPECT_EQ(251, target[0]);
                    EXPECT_EQ(251, target[n + 1]);
                    // A prefix of the bytes before the skip colour is copied, nothing from it
                    // on.
                    const int end = skipAt < 0 ? n : skipAt;
                    int copied = 0;
                    while (copied < end && target[1 + copied] == source[copied])
                        ++copied;
                    if (skipAt < 0) {
                        EXPECT_EQ(n, copied);
                    }
                    for (int i = copied; i < n; ++i)
                        ASSERT_EQ(251, target[1 + i]) << "at " << i;
                }
        }
}

} // namespace
