/*
 * Claims an event and sets the game's quit flag when modifiers and message both match exactly;
 * others pass unchanged.
 */
#include "GLQuitHandler.h"
#include "GLEvent.h"
#include "GLGame.h"
#include "GLKernel.h"

GLQuitHandler::~GLQuitHandler() = default;

int GLQuitHandler::HandleEvent(GLEvent* event) {
    if (event->modifiers == kModifiers && event->message == kMessage) {
        event->claimed = 1;
        TheGLGame()->SetQuit(1);
    }
    return event->claimed;
}

int GLQuitHandler::OnMe(GLPoint) {
    return 0;
}
