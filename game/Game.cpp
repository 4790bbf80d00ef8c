// Placeholder until the game's classes land.
