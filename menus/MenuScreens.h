// Registers how to make the screens of the menus' slots in the application
// state: the main menu, the options screens, the level chooser and help.
// Called once at start-up, before the first screen opens another.
#pragma once

void RegisterMenuScreens();
