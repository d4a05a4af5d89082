"""The player's figure: one skeleton in two builds, and everything that it wears, holds and does."""
