#pragma once

// Process-level operations for the menus.
class Toolbox {
public:
    // Sends the application to the background without ending it. On the phone platform that is the
    // activity's move to the back; the desktop window cannot be sent away (and headless there is none),
    // so there the request is only logged and the game keeps running where it was.
    static void Quit();
};
