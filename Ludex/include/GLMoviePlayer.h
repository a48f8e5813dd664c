// A small owner of one movie: it makes the movie of a number and kind (or uses one it is
// given, without owning it) and forwards the calls. A player without a movie (an unknown
// kind, or none yet) answers 0 to every call.
#pragma once

#include "GLObject.h"

class AbsGLMovie;

class GL_EXPORT GLMoviePlayer : public GLObject {
public:
    GLMoviePlayer() = default;
    GLMoviePlayer(int number, int kind);
    explicit GLMoviePlayer(AbsGLMovie* m);
    GLMoviePlayer(const GLMoviePlayer&) = delete;
    GLMoviePlayer& operator=(const GLMoviePlayer&) = delete;
    // Deletes the movie it owns.
    ~GLMoviePlayer() override;

    unsigned Open(int flags);
    unsigned Close();
    unsigned Play();
    unsigned Stop();
    unsigned Pause();
    unsigned Resume();
    using GLObject::Cue;
    unsigned Cue(int frame);
    unsigned Seek(int frame);
    // A new owned movie (an owned one before it is deleted), then its Open or Play.
    unsigned Open(int number, int kind, int flags);
    unsigned Play(int number, int kind);
    // m in place of the movie (not owned).
    unsigned Open(AbsGLMovie* m, int flags);
    unsigned Play(AbsGLMovie* m);

    AbsGLMovie* GetMovie() const { return mMovie; }
    int OwnsMovie() const { return mOwnsMovie; }

private:
    void Make(int number, int kind);
    void Use(AbsGLMovie* m);
    void Drop();

    AbsGLMovie* mMovie = nullptr;
    GLObject* mSecond = nullptr;
    int mOwnsMovie = 0;
};
