// The nodes of a sound track's circle and the sound manager's watch records: a node is a
// sound to play, a wait of some seconds, or a random group whose members (sound nodes
// linked through next and prev) are played one at a time. A node's mode is 1 (stays in
// the track) or 0 (runs once and is removed); a watch record's mode is its watch kind.
#pragma once

#include "GLObject.h"

#include <cstdint>

// The values a node builder takes, in order.
struct GL_EXPORT SndByte {
    int32_t sample;
    int32_t volume;
    int32_t mode;
    int32_t pan;
    int32_t chance;
};

class GL_EXPORT GLNode : public GLObject {
public:
    enum Type : int {
        kHeader = 0,
        kSound = 1,
        kWait = 2,
        kRandomGroup = 3,
    };
    // Node modes.
    static constexpr int kRunsOnce = 0;
    static constexpr int kStays = 1;

    explicit GLNode(int t) : type(t) {}

    int type;
    GLNode* next = nullptr;
    GLNode* prev = nullptr;
};

class GL_EXPORT GLHdrNode : public GLNode {
public:
    GLHdrNode() : GLNode(kHeader) {}
};

class GL_EXPORT GLSndNode : public GLNode {
public:
    static constexpr int kFullVolume = 127;
    static constexpr int kCentrePan = 50;
    static constexpr int kAlways = 100;
    // Watch kinds of the sound manager's records.
    static constexpr int kWatchEnd = 4;
    static constexpr int kWatchVolume = 5;

    GLSndNode() : GLNode(kSound) {}

    int sample = 0;
    int volume = kFullVolume;
    int mode = kStays;
    int pan = kCentrePan;
    int chance = kAlways;
    int lockRes = 1;
    GLObject* client = nullptr;
};

class GL_EXPORT GLWaitNode : public GLNode {
public:
    GLWaitNode() : GLNode(kWait) {}

    int seconds = 0;
    int range = 0;
    int mode = kStays;
    int chance = GLSndNode::kAlways;
};

class GL_EXPORT GLPRSNode : public GLNode {
public:
    GLPRSNode() : GLNode(kRandomGroup) {}
    GLPRSNode(const GLPRSNode&) = delete;
    GLPRSNode& operator=(const GLPRSNode&) = delete;
    // Deletes the members.
    ~GLPRSNode() override;

    // Puts s at the front of the members.
    void AddMember(GLSndNode* s);
    // Member number i in member order (the member added last is number 0), or null.
    GLSndNode* Member(int i) const;

    int count = 0;
    GLSndNode* members = nullptr;
};
