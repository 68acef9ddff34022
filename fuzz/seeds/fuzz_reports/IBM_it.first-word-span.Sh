HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 5598

<html><head><title>IBM Insider Trades</title></head><body>
<table width=100%><tr><td><b><span>IBM</span> Insider Trades</b></td></tr></table>
<table><tr><td><span>Summary</span></td><td><span>Last</span> 6 months</td></tr></table>
<table><tr><td><span>Net</span> shares</td><td><span>309,714</span></td></tr></table>
<table border=1 cellpadding=2>
<tr><th><span>Date</span></th><th><span>Insider</span></th><th><span>Transaction</span></th><th><span>Shares</span></th><th><span>Ownership</span></th><th><span>Price</span></th><th><span>Value</span></th></tr>
<tr><td><span>2024-12-23</span></td><td><a href="insider/ibm-1.html"><span>Foster,</span> Grace</a></td><td><span>Sale</span></td><td><span>59,674</span></td><td><span>Indirect</span></td><td><span>65.98</span></td><td><span>3,937,290</span></td></tr>
<tr><td><span>2024-12-05</span></td><td><a href="insider/ibm-2.html"><span>Baker,</span> David</a></td><td><span>Option</span> Exercise</td><td><span>54,343</span></td><td><span>Direct</span></td><td><span>160.76</span></td><td><span>8,736,180</span></td></tr>
<tr><td><span>2024-11-18</span></td><td><a href="insider/ibm-3.html"><span>Garcia,</span> Grace</a></td><td><span>Option</span> Exercise</td><td><span>46,643</span></td><td><span>Direct</span></td><td><span>122.60</span></td><td><span>5,718,431</span></td></tr>
<tr><td><span>2024-10-05</span></td><td><a href="insider/ibm-4.html"><span>Carter,</span> Frank</a></td><td><span>Option</span> Exercise</td><td><span>22,817</span></td><td><span>Direct</span></td><td><span>134.54</span></td><td><span>3,069,799</span></td></tr>
<tr><td><span>2024-09-28</span></td><td><a href="insider/ibm-5.html"><span>Ellis,</span> Grace</a></td><td><span>Option</span> Exercise</td><td><span>53,720</span></td><td><span>Direct</span></td><td><span>83.81</span></td><td><span>4,502,273</span></td></tr>
<tr><td><span>2024-09-13</span></td><td><a href="insider/ibm-6.html"><span>Foster,</span> Henry</a></td><td><span>Gift</span></td><td><span>52,568</span></td><td><span>Direct</span></td><td><span>167.56</span></td><td><span>8,808,294</span></td></tr>
<tr><td><span>2024-09-10</span></td><td><a href="insider/ibm-7.html"><span>Carter,</span> Elena</a></td><td><span>Gift</span></td><td><span>62,664</span></td><td><span>Indirect</span></td><td><span>122.17</span></td><td><span>7,655,660</span></td></tr>
<tr><td><span>2024-07-16</span></td><td><a href="insider/ibm-8.html"><span>Foster,</span> Grace</a></td><td><span>Purchase</span></td><td><span>86,642</span></td><td><span>Direct</span></td><td><span>52.08</span></td><td><span>4,512,315</span></td></tr>
<tr><td><span>2024-07-07</span></td><td><a href="insider/ibm-9.html"><span>Baker,</span> Elena</a></td><td><span>Gift</span></td><td><span>29,127</span></td><td><span>Direct</span></td><td><span>44.25</span></td><td><span>1,288,869</span></td></tr>
<tr><td><span>2024-05-23</span></td><td><a href="insider/ibm-10.html"><span>Baker,</span> Henry</a></td><td><span>Gift</span></td><td><span>16,207</span></td><td><span>Indirect</span></td><td><span>120.66</span></td><td><span>1,955,536</span></td></tr>
<tr><td><span>2024-05-11</span></td><td><a href="insider/ibm-11.html"><span>Hughes,</span> Brian</a></td><td><span>Sale</span></td><td><span>5,389</span></td><td><span>Indirect</span></td><td><span>178.13</span></td><td><span>959,942</span></td></tr>
<tr><td><span>2024-05-01</span></td><td><a href="insider/ibm-12.html"><span>Hughes,</span> Frank</a></td><td><span>Option</span> Exercise</td><td><span>31,238</span></td><td><span>Direct</span></td><td><span>175.06</span></td><td><span>5,468,524</span></td></tr>
<tr><td><span>2024-04-25</span></td><td><a href="insider/ibm-13.html"><span>Baker,</span> Frank</a></td><td><span>Purchase</span></td><td><span>75,076</span></td><td><span>Indirect</span></td><td><span>14.85</span></td><td><span>1,114,878</span></td></tr>
<tr><td><span>2024-04-06</span></td><td><a href="insider/ibm-14.html"><span>Adams,</span> Frank</a></td><td><span>Option</span> Exercise</td><td><span>19,628</span></td><td><span>Indirect</span></td><td><span>140.87</span></td><td><span>2,764,996</span></td></tr>
<tr><td><span>2024-03-24</span></td><td><a href="insider/ibm-15.html"><span>Baker,</span> Anna</a></td><td><span>Gift</span></td><td><span>26,110</span></td><td><span>Direct</span></td><td><span>57.50</span></td><td><span>1,501,325</span></td></tr>
<tr><td><span>2024-02-24</span></td><td><a href="insider/ibm-16.html"><span>Carter,</span> Clara</a></td><td><span>Purchase</span></td><td><span>86,907</span></td><td><span>Direct</span></td><td><span>129.37</span></td><td><span>11,243,158</span></td></tr>
<tr><td><span>2024-02-17</span></td><td><a href="insider/ibm-17.html"><span>Carter,</span> Clara</a></td><td><span>Sale</span></td><td><span>89,218</span></td><td><span>Direct</span></td><td><span>106.30</span></td><td><span>9,483,873</span></td></tr>
<tr><td><span>2024-02-03</span></td><td><a href="insider/ibm-18.html"><span>Garcia,</span> Brian</a></td><td><span>Purchase</span></td><td><span>64,417</span></td><td><span>Direct</span></td><td><span>178.48</span></td><td><span>11,497,146</span></td></tr>
<tr><td><span>2024-01-17</span></td><td><a href="insider/ibm-19.html"><span>Baker,</span> David</a></td><td><span>Option</span> Exercise</td><td><span>62,839</span></td><td><span>Direct</span></td><td><span>75.53</span></td><td><span>4,746,229</span></td></tr>
</table>
<p><span>Trades</span> reported by officers, directors and owners of more than ten percent of the company's shares.</p>
</body></html>
