// Registers how to make the screens of the online slots in the application
// state: the choice of online play, the scoreboard and the top lists. Called once at
// start-up, before the first screen opens another.
#pragma once

void RegisterOnlineScreens();
