begin
  PrintI(Length('abc');
end.
// expect error: 文法エラーです[]
