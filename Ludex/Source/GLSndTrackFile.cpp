#include "GLSndTrackFile.h"
#include "GLKernel.h"
#include "GLSndNode.h"
#include "GLSndTrack.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace {
constexpr int32_t kOpenRead = 1;
constexpr size_t kMaxPiece = 119; // a 120-byte line buffer with its terminator
constexpr int32_t kReadBlock = 512;
constexpr int kMaxValues = 5;

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r';
}

// An optional sign and the leading digits; 0 without digits. Saturates at the int range.
int ReadNumber(std::string_view token) {
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    long long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        value = value * 10 + (token[i] - '0');
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

class LineReader {
public:
    explicit LineReader(GLSndTrack& track) : mTrack(track) {}

    // False once a line without a token ended the file.
    bool Take(char c) {
        if (c == '\n') {
            mPendingReturns = 0;
            return Emit();
        }
        if (c == '\r') {
            ++mPendingReturns;
            return true;
        }
        // Carriage returns inside a line are separators.
        for (; mPendingReturns > 0; --mPendingReturns)
            if (!Append('\r'))
                return false;
        return Append(c);
    }
    void Finish() {
        if (!mPiece.empty())
            Emit();
    }

private:
    bool Append(char c) {
        if (mPiece.size() == kMaxPiece && !Emit())
            return false;
        mPiece.push_back(c);
        return true;
    }
    bool Emit() {
        const bool goOn = Handle(mPiece);
        mPiece.clear();
        return goOn;
    }
    bool Handle(std::string_view line) {
        std::array<std::string_view, kMaxValues + 1> tokens{};
        size_t count = 0;
        size_t i = 0;
        while (count < tokens.size()) {
            while (i < line.size() && IsSeparator(line[i]))
                ++i;
            if (i == line.size())
                break;
            const size_t start = i;
            while (i < line.size() && !IsSeparator(line[i]))
                ++i;
            tokens[count++] = line.substr(start, i - start);
        }
        if (count == 0)
            return false;
        // The values after the keyword, with the defaults of the line's form.
        auto value = [&](size_t k, int fallback) {
            return k < count ? ReadNumber(tokens[k]) : fallback;
        };
        const std::string_view key = tokens[0];
        if (key.starts_with("SOUND")) {
            mTrack.AddSndNode(value(1, 0), value(2, GLSndNode::kFullVolume),
                              value(3, GLNode::kStays), value(4, GLSndNode::kCentrePan),
                              value(5, GLSndNode::kAlways));
        } else if (key.starts_with("WAIT")) {
            mTrack.AddWaitNode(value(1, 0), value(2, 0), value(3, GLNode::kStays),
                               value(4, GLSndNode::kAlways));
        } else if (key.starts_with("PRS")) {
            mTrack.AddPRSNode(value(1, 0), value(2, GLSndNode::kAlways),
                              value(3, GLSndNode::kFullVolume), value(4, GLSndNode::kCentrePan));
        } else if (key.starts_with("PLAY")) {
            mTrack.Play();
        }
        return true;
    }

    GLSndTrack& mTrack;
    std::string mPiece;
    int mPendingReturns = 0;
};
} // namespace

void ReadSndTrackFile(GLSndTrack& track, const char* path) {
    if (path == nullptr)
        return;
    const int32_t fd = theKernel->FileOpen(path, kOpenRead);
    if (fd < 0)
        return;
    LineReader reader(track);
    std::array<char, kReadBlock> block;
    bool goOn = true;
    int32_t n;
    while (goOn && (n = theKernel->FileRead(fd, block.data(), kReadBlock)) > 0)
        for (int32_t i = 0; goOn && i < n && i < kReadBlock; ++i)
            goOn = reader.Take(block[static_cast<size_t>(i)]);
    if (goOn)
        reader.Finish();
    theKernel->FileClose(fd);
}
