/*
 * Passes playback commands on to one current movie, which is either built here from a number and
 * kind or handed in by the caller. mOwnsMovie records which of the two it is, so replacing a
 * borrowed movie leaves it alive. With no movie set, the plain commands return 0.
 */
#include "GLMoviePlayer.h"
#include "GLMovie.h"

GLMoviePlayer::GLMoviePlayer(int number, int kind) {
    Make(number, kind);
}

GLMoviePlayer::GLMoviePlayer(AbsGLMovie* m) : mMovie(m) {}

GLMoviePlayer::~GLMoviePlayer() {
    Drop();
    delete mSecond;
}

void GLMoviePlayer::Drop() {
    if (mOwnsMovie != 0)
        delete mMovie;
    mMovie = nullptr;
    mOwnsMovie = 0;
}

void GLMoviePlayer::Make(int number, int kind) {
    Drop();
    // A kind that matches neither leaves mMovie null after Drop, so mOwnsMovie becomes 0 and an
    // Open or Play that follows returns 0.
    if (kind == AbsGLMovie::kVmd)
        mMovie = GL_NEW("Glmovie") GLVmdMovie(number);
    else if (kind == AbsGLMovie::kAvi)
        mMovie = GL_NEW("Glmovie") GLAviMovie(number);
    mOwnsMovie = mMovie != nullptr ? 1 : 0;
}

void GLMoviePlayer::Use(AbsGLMovie* m) {
    // Passing the current movie again must change nothing: Drop would delete an owned one, leaving
    // m dangling.
    if (m == mMovie)
        return;
    Drop();
    mMovie = m;
}

unsigned GLMoviePlayer::Open(int flags) {
    return mMovie != nullptr ? mMovie->Open(flags) : 0;
}
unsigned GLMoviePlayer::Close() {
    return mMovie != nullptr ? mMovie->Close() : 0;
}
unsigned GLMoviePlayer::Play() {
    return mMovie != nullptr ? mMovie->Play() : 0;
}
unsigned GLMoviePlayer::Stop() {
    return mMovie != nullptr ? mMovie->Stop() : 0;
}
unsigned GLMoviePlayer::Pause() {
    return mMovie != nullptr ? mMovie->Pause() : 0;
}
unsigned GLMoviePlayer::Resume() {
    return mMovie != nullptr ? mMovie->Resume() : 0;
}
unsigned GLMoviePlayer::Cue(int frame) {
    return mMovie != nullptr ? mMovie->Cue(frame) : 0;
}
unsigned GLMoviePlayer::Seek(int frame) {
    return mMovie != nullptr ? mMovie->Seek(frame) : 0;
}

unsigned GLMoviePlayer::Open(int number, int kind, int flags) {
    Make(number, kind);
    return Open(flags);
}

unsigned GLMoviePlayer::Play(int number, int kind) {
    Make(number, kind);
    return Play();
}

unsigned GLMoviePlayer::Open(AbsGLMovie* m, int flags) {
    Use(m);
    return Open(flags);
}

unsigned GLMoviePlayer::Play(AbsGLMovie* m) {
    Use(m);
    return Play();
}
