// A program written as begin ... end. runs; the "." after the last END is
// ignored.
begin
  PrintI(1);
  Print('two');
end.
// expect: 1
// expect: two
