// The link's side of the show operations' seam: uploads, direct sends and the console's
// show commands through the link's own senders. The link object installs it for its
// lifetime.
#pragma once

class ConsoleShowLink;

/** The one link implementation of ConsoleShowLink. */
ConsoleShowLink& linkShowCommands();
