#pragma once

#include <QList>
#include <QString>

#include <array>

class Random;

// The rules of 数一数, apart from any widget.
namespace counting {

constexpr int slotCount = 20;

QString objectPrompt(int kind);          // kinds 0..11
QString objectPicture(int kind);         // "NP1" .. "NP12"

struct Question
{
    int kind = 0;                        // 0..11 objects, 12..19 figures
    int answer = 0;
    int drawing = 0;                     // figure questions: drawing 1..n of the kind
    QString prompt;
    QString largePicture;                // figure questions: "NPSan3", ...
    std::array<QString, slotCount> slotPictures;   // object questions: the picture of each slot
    std::array<int, 4> buttons{};        // values of btna .. btnd
    int rightButton = 0;                 // 0..3: the one button showing the answer
};

Question nextQuestion(int level, Random &random);

// Object question: `answer` slots show the object, the others distractors.
void fillObjectSlots(Question &q, Random &random);
// The four answer buttons of an object question, by the fixed table for the right button.
void fillObjectAnswers(Question &q, Random &random);
// The four answer buttons of a figure question: redrawn until the three wrong values differ.
void fillFigureAnswers(Question &q, int bound, Random &random);

}
