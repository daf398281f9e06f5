#pragma once

// The battle controller. What is here so far are its process-wide settings of the next battle, which the
// menus write before the level loads.
class GameManager {
public:
    enum class GameMode { TerroristHunt = 0, BombDefusal = 1, Extraction = 2 };

    // The game mode of the next battle (a GameMode value).
    static inline int currGameMode = 0;
    // 1 very easy .. 5 very hard.
    static inline int difficulty = 1;
    static inline bool useUav = false;
    static inline bool dbnoMode = true;
};
