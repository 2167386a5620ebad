// The defaults that reach the link and the installed dialog steps.
#include "controls/pages/PageActions.h"

#include "controls/dialogs/QuestionBoxes.h"
#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "model/startup/ConsoleModels.h"

void PageActions::subscribeMeterBank (int bank) { ::subscribeMeterBank (bank); }

void PageActions::useMeterBank (int bank) { ::useMeterBank (bank); }

void PageActions::endMeterBank (int bank) { ::endMeterBank (bank); }

void PageActions::sendNodeNow (Cparam& param) { ::sendNodeNow (&param); }

int PageActions::consoleModel() { return gConsoleModel.load(); }

int PageActions::ask (const Question& question) { return askQuestion (question.title, question.message, question.buttons); }
