"""Tests that drive the real program from outside, as a user or a UI-test runner does."""
