/*
 * Registers KnowledgeScreen with the screen registry as a long-lived screen.
 */
#include "KnowledgeScreen.h"
#include "ScreenRegistry.h"

static ScreenRegistration knowledgeScreen{{QStringLiteral("KnowledgeScreen"), ScreenLife::LongLived, [] { return new KnowledgeScreen; }, {}}};
