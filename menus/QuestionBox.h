// The Yes/No question boxes of the menus: the canvas dimmed, then a message
// box with the question's picture and the skin's Yes (11) and No (12)
// buttons, made current. The asking screen keeps the box, takes only its
// answer (CMessageScreen::AnswerOf) and deletes it.
#pragma once

class CMessageScreen;

constexpr int ANSWER_YES = 11;
constexpr int ANSWER_NO = 12;

// The box shows `picture`, placed and sized as `placedAs`. Null when memory
// runs out (nothing is shown then).
CMessageScreen* OpenQuestionBox(int boxId, const char* picture, const char* placedAs);

// A two-answer box without the dimming: answers holds the normal and the
// pressed (also focused) picture of button 0 (id 11) and button 1 (id 12).
CMessageScreen* OpenAnswerBox(int boxId, const char* picture, const char* placedAs,
                              const char* const answers[2][2]);
