"""The seeded generator of the island templates that the local server serves."""
